/*
 * Builds the bottom panel at fixed positions and, on each resize, keeps the button, counter and
 * edit aligned to the right edge. Key presses in the edit pass through eventFilter: a send key
 * posts, Ctrl+Up and Ctrl+Down step through the post history. ButtonUpdateClick either fetches the
 * timeline or calls PostStatus, which starts a TTwitterUpdate worker whose result comes back
 * through PostStatusDone. The reply target (FReplyRid, FReplyUserID and the check box's caption)
 * is set by ActionReplyExecute and cleared by ResetReplyTarget only after a successful post.
 */
#include "Composer.h"

#include <algorithm>
#include <system_error>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>

#include "CommandSet.h"
#include "DrawnText.h"
#include "QuorbelPrefs.h"
#include "RequestSettings.h"
#include "RequestTexts.h"
#include "StatusListView.h"
#include "TwitterUpdate.h"
#include "Urls.h"
#include "WindowHooks.h"

namespace {

// The panel's fixed height, also the height minimumSizeHint returns.
constexpr int PanelHeight = 50;
constexpr int CheckBoxWidth = 333;
constexpr int ButtonGap = 8;  // from the button to the right edge
constexpr int CounterGap = 6; // from the counter to the button
constexpr int EditGap = 32;   // from the edit to the button, room for the counter
const QString ReplyCaption = QStringLiteral("発言へのレス");

// Ctrl as the keyboard has it now, not as the last event said.
bool CtrlKeyDown() {
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

bool IsEnterKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// For length 5 and not too long this gives "文字数 5"; when too long, the warning follows after "、".
QString CounterName(qsizetype length, bool tooLong) {
    return QStringLiteral("文字数 %1").arg(length) +
           (tooLong ? QStringLiteral("、長すぎて送れません") : QString());
}

} // namespace

TComposer::TComposer(TWindowHooks& window, QWidget* parent)
    : QWidget(parent), Window(window), Beep([] { QApplication::beep(); }),
      CheckBoxRes(new QCheckBox(ReplyCaption, this)), FEditStatus(new QLineEdit(this)),
      LabelStatusLength(new QLabel(QStringLiteral("0"), this)),
      ButtonUpdate(new QPushButton(QStringLiteral("更新"), this)) {
    setObjectName(QStringLiteral("PanelBottom"));
    setFixedHeight(PanelHeight);
    CheckBoxRes->setObjectName(QStringLiteral("CheckBoxRes"));
    CheckBoxRes->setGeometry(8, 0, CheckBoxWidth, 17);
    // Measured once, with the plain caption, so a long reply caption never widens the window's
    // minimum size.
    ReplyCaptionWidth = CheckBoxRes->sizeHint().width();
    FEditStatus->setObjectName(QStringLiteral("EditStatus"));
    FEditStatus->setGeometry(8, 24, 257, 20);
    // Routes the edit's key presses to eventFilter before the edit sees them.
    FEditStatus->installEventFilter(this);
    LabelStatusLength->setObjectName(QStringLiteral("LabelStatusLength"));
    LabelStatusLength->setAccessibleName(CounterName(0, false));
    LabelStatusLength->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Bottom at 41 as designed, tall enough for the font in use.
    const int counterHeight = std::max(12, LabelStatusLength->fontMetrics().height());
    LabelStatusLength->setGeometry(268, 41 - counterHeight, 23, counterHeight);
    // Kept before any red is set, so EditStatusChange can return to the normal colour.
    CounterPalette = LabelStatusLength->palette();
    ButtonUpdate->setObjectName(QStringLiteral("ButtonUpdate"));
    ButtonUpdate->setGeometry(297, 24, 45, 21);
    // Clicking the button leaves focus in the edit; the button takes focus only by Tab.
    ButtonUpdate->setFocusPolicy(Qt::TabFocus);

    FEditStatus->setAccessibleName(QStringLiteral("ヒトコトの入力"));
    connect(FEditStatus, &QLineEdit::textChanged, this, &TComposer::EditStatusChange);
    connect(ButtonUpdate, &QPushButton::clicked, this, &TComposer::ButtonUpdateClick);
}

void TComposer::ConnectCommands(TCommandSet& commands) {
    connect(commands.Create(QStringLiteral("ActionReply")), &QAction::triggered, this,
            &TComposer::ActionReplyExecute);
    connect(commands.Create(QStringLiteral("ActionDirectMessage")), &QAction::triggered, this,
            &TComposer::ActionDirectMessageExecute);
    connect(commands.Create(QStringLiteral("ActionAddPeriod")), &QAction::triggered, this,
            &TComposer::ActionAddPeriodExecute);
}

QSize TComposer::minimumSizeHint() const {
    // With the check box at x 8, the caption's width plus 8 px of gap on the right; the wider of
    // the two rows wins.
    const int captionRow = CheckBoxRes->x() + ReplyCaptionWidth + ButtonGap;
    const int editRow = FEditStatus->x() + FEditStatus->minimumSizeHint().width() + EditGap +
                        ButtonUpdate->width() + ButtonGap;
    return {std::max(captionRow, editRow), PanelHeight};
}

void TComposer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The check box ends where the button does, also in a narrow window.
    CheckBoxRes->resize(std::min(CheckBoxWidth, width() - CheckBoxRes->x() - ButtonGap),
                        CheckBoxRes->height());
    const int buttonLeft = width() - ButtonUpdate->width() - ButtonGap;
    ButtonUpdate->move(buttonLeft, ButtonUpdate->y());
    LabelStatusLength->move(buttonLeft - LabelStatusLength->width() - CounterGap,
                            LabelStatusLength->y());
    // Clamped at zero so a window narrower than the fixed parts gives no negative width.
    FEditStatus->resize(std::max(0, buttonLeft - FEditStatus->x() - EditGap),
                        FEditStatus->height());
}

bool TComposer::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses on the edit are handled here; everything else takes the default path.
    if (watched != FEditStatus || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // A used-up send key never reaches the edit; other keys try a history step and still go on to
    // the edit.
    if (EditStatusKeyPress(key))
        return true;
    EditStatusKeyDown(key);
    return false;
}

void TComposer::EditStatusChange() {
    const QString& text = FEditStatus->text();
    // Counts UTF-16 code units, the same text IsStatusTooLong is given.
    LabelStatusLength->setText(QString::number(text.size()));
    const bool tooLong = IsStatusTooLong(text);
    // Heard, the number alone says nothing; the red colour is not heard at all.
    LabelStatusLength->setAccessibleName(CounterName(text.size(), tooLong));
    QPalette colors = CounterPalette;
    if (tooLong) {
        colors.setColor(QPalette::WindowText, QColor(255, 0, 0));
        // Beeps on every change while the text stays too long, not only when it first crosses the
        // limit.
        Beep();
    }
    // Set only when it differs, so typing does not reset an unchanged palette each time.
    if (LabelStatusLength->palette() != colors)
        LabelStatusLength->setPalette(colors);
    UpdateButtonState();
}

void TComposer::UpdateButtonState() {
    // A text that is too long is never sent, also not after a post re-enabled the button.
    ButtonUpdate->setEnabled(FEditStatus->isEnabled() && !IsStatusTooLong(FEditStatus->text()));
}

bool TComposer::EditStatusKeyPress(const QKeyEvent& key) {
    if (!IsEnterKey(key.key()))
        return false;
    // Ctrl+Enter sends when UpdateWithCTRL is on, a plain Enter when it is off.
    const bool ctrlEnter = key.modifiers().testFlag(Qt::ControlModifier);
    // With UpdateWithCTRL on, the event must carry Ctrl and Ctrl must still be held now; with it
    // off, Ctrl+Enter is not a send key and goes on to the edit.
    const bool send = Window.Prefs().UpdateWithCTRL ? ctrlEnter && CtrlKeyDown() : !ctrlEnter;
    if (!send)
        return false;
    // The send key is used up even while the button is disabled.
    if (ButtonUpdate->isEnabled())
        ButtonUpdateClick();
    return true;
}

void TComposer::EditStatusKeyDown(const QKeyEvent& key) {
    // Only Ctrl alone (the keypad flag aside) and no mouse button held steps the history.
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier ||
        QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    std::optional<THistoryStep> step;
    if (key.key() == Qt::Key_Up)
        step = FPostHistory.Older(FEditStatus->text());
    else if (key.key() == Qt::Key_Down)
        step = FPostHistory.Newer(FEditStatus->text());
    if (!step)
        return;
    FEditStatus->setText(step->Text);
    // The step decides whether the caret goes to the end or the start of the recalled text.
    FEditStatus->setCursorPosition(step->CaretAtEnd ? int(step->Text.size()) : 0);
}

void TComposer::ButtonUpdateClick() {
    if (FEditStatus->text().isEmpty())
        Window.StartFriendsFetch(0);
    else
        PostStatus();
}

void TComposer::PostStatus() {
    const TQuorbelPrefs& prefs = Window.Prefs();
    // Without a user name and password nothing happens and nothing is shown.
    if (prefs.Username.isEmpty() || prefs.Password.isEmpty())
        return;
    // A checked box without a reply target sends a plain status.
    const bool reply = CheckBoxRes->isChecked() && FReplyRid;
    const QByteArray replyRid = reply ? *FReplyRid : QByteArray();
    // Sent without its rid the reply would turn into a plain status; the text stays.
    if (reply && !IsPlainRid(replyRid)) {
        Window.ShowStatus(UnhandledStatusText);
        return;
    }
    // With EnableUpdateBlock the edit and button stay disabled until PostStatusDone or a failed
    // start re-enables them.
    if (prefs.EnableUpdateBlock) {
        FEditStatus->setEnabled(false);
        ButtonUpdate->setEnabled(false);
    }
    Window.ShowStatus(PostRequestTexts.Start);
    const QString text = FEditStatus->text();
    auto* worker = new TTwitterUpdate(TRequestSettings::FromPrefs(prefs));
    worker->Status = PostStatusField(text, prefs);
    worker->RawText = text;
    worker->ReplyStatusRid = replyRid;
    worker->OnResult = [this](const TTwitterUpdate& done, TOutcome outcome) {
        PostStatusDone(done, outcome);
    };
    worker->Receiver = this;
    try {
        worker->Start();
    } catch (const std::system_error&) {
        // No thread for the request (the worker is gone already): the text stays.
        Window.ShowStatus(PostRequestTexts.Error);
        // The button follows through UpdateButtonState, so a too-long text keeps it disabled.
        FEditStatus->setEnabled(true);
        UpdateButtonState();
    }
}

void TComposer::PostStatusDone(const TTwitterUpdate& worker, TOutcome outcome) {
    // A status-bar text is shown only for outcomes ForOutcome has one for.
    if (const std::optional<QString> text = PostRequestTexts.ForOutcome(outcome))
        Window.ShowStatus(*text);
    if (outcome == TOutcome::Done) {
        // The history keeps the text as typed, not the field PostStatusField built from it.
        FPostHistory.Add(worker.RawText);
        // A text typed while the post ran stays.
        if (FEditStatus->text() == worker.RawText)
            FEditStatus->clear();
        // Only a successful post clears the reply target; after a failure a retry still replies to
        // the same status.
        ResetReplyTarget();
        // The timeline is fetched 2 seconds after the post.
        if (Window.Prefs().EnableUpdateReload)
            Window.StartFriendsFetch(2);
    }
    // Re-enabled on every outcome, also when EnableUpdateBlock had not disabled it.
    FEditStatus->setEnabled(true);
    FEditStatus->setFocus();
    UpdateButtonState();
}

void TComposer::ResetReplyTarget() {
    FReplyRid.reset();
    FReplyUserID.clear();
    CheckBoxRes->setText(ReplyCaption);
    CheckBoxRes->setToolTip(QString());
    CheckBoxRes->setAccessibleDescription(QString());
    CheckBoxRes->setChecked(false);
}

void TComposer::FocusEditAtEnd() {
    FEditStatus->setFocus();
    FEditStatus->deselect();
    FEditStatus->end(false);
}

void TComposer::ActionReplyExecute() {
    const TStatusListView* list = Window.ActiveListView();
    const TListRow* row = list ? list->SelectedRow() : nullptr;
    // Nothing happens while the edit is disabled by a running post, or when no row with an item is
    // selected.
    if (!FEditStatus->isEnabled() || !row || !row->Item)
        return;
    const TQuorbelItem& item = *row->Item;
    if (item.IsMessage) {
        // A direct-message row fills the edit but leaves the reply target as it was.
        FEditStatus->setText(DirectMessageText(item));
    } else {
        const bool enableHeart = Window.Prefs().EnableHeart;
        // ReplyEditText gets the current text, whether Ctrl is held now, and whether the row shows
        // the heart mark.
        FEditStatus->setText(ReplyEditText(FEditStatus->text(), item, CtrlKeyDown(),
                                           row->StateIndex == StateHeart, enableHeart));
        FReplyRid = item.Rid;
        FReplyUserID = item.UserID;
        CheckBoxRes->setText(ReplyCaption + QStringLiteral(" @") + DrawnText(FReplyUserID));
        // Shown as the text it is, never as markup.
        CheckBoxRes->setToolTip(Qt::convertFromPlainText(DrawnText(item.Text)));
        // A screen reader would read the tip's markup aloud.
        CheckBoxRes->setAccessibleDescription(DrawnText(item.Text));
        CheckBoxRes->setChecked(true);
    }
    FocusEditAtEnd();
}

void TComposer::ActionDirectMessageExecute() {
    const TStatusListView* list = Window.ActiveListView();
    const TListRow* row = list ? list->SelectedRow() : nullptr;
    if (!FEditStatus->isEnabled() || !row || !row->Item)
        return;
    FEditStatus->setText(DirectMessageText(*row->Item));
    FocusEditAtEnd();
}

void TComposer::ActionAddPeriodExecute() {
    // The period is added only once; a text already starting with "." stays as it is.
    if (!FEditStatus->text().startsWith(u'.'))
        FEditStatus->setText(u'.' + FEditStatus->text());
}
