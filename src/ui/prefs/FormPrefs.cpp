/*
 * Runs the preferences dialog. The constructor always builds the account page and builds the other
 * pages only outside first-run mode. Fill copies a TQuorbelPrefs, the list font and the tab rows
 * into the widgets, and ReadBack copies them back; in first-run mode both stop after the account
 * fields, because the other pages do not exist. ButtonOKClick validates with CheckPrefsInput and
 * then either accepts or reports through Boxes and moves focus to the field at fault. Check boxes
 * are shared by object name through the Checks map, and the Update helpers keep the dependent
 * controls' enabled states in step with them.
 */
#include "FormPrefs.h"

#include <algorithm>
#include <optional>

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QStringListModel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "AccountPage.h"
#include "BehaviourPage.h"
#include "ColorPickerButton.h"
#include "DisplayPage.h"
#include "ListEditor.h"
#include "MessageBoxes.h"
#include "NetworkPage.h"
#include "NotifyPage.h"
#include "Numbers.h"
#include "PrefsChecks.h"
#include "QtConvert.h"
#include "QuorbelPrefs.h"
#include "RowTabWidget.h"
#include "TabsPage.h"
#include "UpdatePage.h"
#include "Urls.h"

namespace {

// Stripped from tab captions and list labels before they are shown or stored.
const QString NewMark = QStringLiteral("(*)");

// A spin field still holding typed text reads as if it had been left: a
// whole number clamps to the range, anything else counts as the minimum.
int SpinValue(const QSpinBox* spin) {
    // With a range of 30 to 600, typed "20" gives 30, "900" gives 600 and "abc" gives 30.
    const std::optional<qint32> typed = ParseInteger(spin->cleanText());
    return typed ? std::clamp(int(*typed), spin->minimum(), spin->maximum()) : spin->minimum();
}

QString WithoutNewMark(QString text) {
    // Removes every occurrence, not only a trailing one: "News(*)" becomes "News".
    return text.remove(NewMark);
}

// A double-click with the left button, or Enter from the keyboard.
bool OpensAddress(const QEvent& event) {
    // A double-click with any other button returns false.
    if (event.type() == QEvent::MouseButtonDblClick)
        return static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
    if (event.type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent&>(event).key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Italic and oblique carry the same name in Japanese; the font dialog's style
// list shows each name once.
void MergeSameStyleNames(QFontDialog& dialog) {
    // The dialog's lists in the order it makes them: faces, styles, sizes.
    const QList<QListView*> lists = dialog.findChildren<QListView*>();
    // Unless there are exactly three list views and the second has a QStringListModel, nothing is
    // merged and the dialog behaves as usual.
    auto* styles = lists.size() == 3 ? qobject_cast<QStringListModel*>(lists[1]->model()) : nullptr;
    if (!styles)
        return;
    const auto merge = [styles] {
        QStringList names = styles->stringList();
        // The list is reset only when duplicates were removed; the reset this causes finds none,
        // so the merge does not repeat endlessly.
        if (names.removeDuplicates() > 0)
            styles->setStringList(names);
    };
    // The connection lives as long as the dialog and merges the style names again each time the
    // dialog resets them for a new face.
    QObject::connect(styles, &QAbstractItemModel::modelReset, &dialog, merge);
    // Merges the style list of the face the dialog opens on.
    merge();
}

} // namespace

TFormPrefs::TFormPrefs(const QStringList& soundFolders, bool firstRunMode, QWidget* parent)
    : QDialog(parent), Boxes(std::make_unique<TMessageBoxes>()),
      OpenUrl([](const QUrl& url) { QDesktopServices::openUrl(url); }), FirstRunMode(firstRunMode) {
    setObjectName(QStringLiteral("FormPrefs"));
    setWindowTitle(QStringLiteral("設定"));
    // The dialog's own face, drawn in the installed face that stands for it.
    setFont(ToQFont(TFontDesc{}));

    PageControlPrefs = new TRowTabWidget;
    PageControlPrefs->setObjectName(QStringLiteral("PageControlPrefs"));
    // Every page's tab stays in sight, in as many rows as they need.
    PageControlPrefs->SetMultiLine();
    AccountPage = new TAccountPage(Checks);
    // Events on the link label pass through this dialog's eventFilter first.
    AccountPage->LabelTwitterURL->installEventFilter(this);
    PageControlPrefs->addTab(AccountPage, QStringLiteral("Wassr"));
    // A first start asks for the account alone: the other pages, which it
    // could not reach, are not made.
    if (!FirstRunMode)
        BuildOtherPages(soundFolders);

    auto* buttonOK = new QPushButton(QStringLiteral("OK"));
    buttonOK->setObjectName(QStringLiteral("ButtonOK"));
    buttonOK->setDefault(true);
    connect(buttonOK, &QPushButton::clicked, this, &TFormPrefs::ButtonOKClick);
    auto* buttonCancel = new QPushButton(QStringLiteral("キャンセル"));
    buttonCancel->setObjectName(QStringLiteral("Buttoncancel"));
    connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(buttonOK);
    buttons->addWidget(buttonCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControlPrefs);
    layout->addLayout(buttons);
    // With SetFixedSize the dialog takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TFormPrefs::~TFormPrefs() = default;

void TFormPrefs::SetMessageBoxes(std::unique_ptr<TMessageBoxes> boxes) {
    Boxes = std::move(boxes);
}

void TFormPrefs::SetUrlOpener(TUrlOpener open) {
    OpenUrl = std::move(open);
}

void TFormPrefs::BuildOtherPages(const QStringList& soundFolders) {
    UpdatePage = new TUpdatePage(Checks);
    PageControlPrefs->addTab(UpdatePage, QStringLiteral("更新"));
    NotifyPage = new TNotifyPage(Checks, soundFolders);
    PageControlPrefs->addTab(NotifyPage, QStringLiteral("通知"));
    BehaviourPage = new TBehaviourPage(Checks);
    PageControlPrefs->addTab(BehaviourPage, QStringLiteral("動作"));
    DisplayPage = new TDisplayPage;
    // The font buttons report to the dialog because the preview font is held in PreviewFont here.
    connect(DisplayPage->ButtonFont, &QPushButton::clicked, this, &TFormPrefs::ButtonFontClick);
    connect(DisplayPage->ButtonDefault, &QPushButton::clicked, this,
            &TFormPrefs::ButtonDefaultClick);
    PageControlPrefs->addTab(DisplayPage, QStringLiteral("表示"));
    NetworkPage = new TNetworkPage(Checks);
    PageControlPrefs->addTab(NetworkPage, QStringLiteral("ネットワーク"));
    PageControlPrefs->addTab(BuildNGWordPage(), QStringLiteral("NGワード"));
    const TListEditorNames pickupNames{
        QStringLiteral("EditPickupLabel"),   QStringLiteral("ListBoxPickup"),
        QStringLiteral("EditPickup"),        QStringLiteral("ButtonAddPickup"),
        QStringLiteral("ButtonDelPickup"),   QStringLiteral("CheckBoxPickup"),
        QStringLiteral("PageControlPickup"), QStringLiteral("注目")};
    // Fills PickupEditors with one editor per numbered tab.
    QWidget* pickupPage = BuildNumberedPages(pickupNames, PickupEditors);
    pickupPage->setObjectName(QStringLiteral("TabSheetPickupWord"));
    PageControlPrefs->addTab(pickupPage, QStringLiteral("注目ワード"));
    const TListEditorNames favIDNames{
        QStringLiteral("EditFavIDLabel"),   QStringLiteral("ListBoxFavID"),
        QStringLiteral("EditFavID"),        QStringLiteral("ButtonAddFavID"),
        QStringLiteral("ButtonDelFavID"),   QStringLiteral("CheckBoxFavID"),
        QStringLiteral("PageControlFavID"), QStringLiteral("ID")};
    QWidget* favIDPage = BuildNumberedPages(favIDNames, FavIDEditors);
    favIDPage->setObjectName(QStringLiteral("TabSheetFavID"));
    PageControlPrefs->addTab(favIDPage, QStringLiteral("お気に入りID"));
    TabsPage = new TTabsPage(Checks);
    PageControlPrefs->addTab(TabsPage, QStringLiteral("タブ"));

    // These lookups need the boxes registered by the pages built above; UpdateDependentControls
    // then sets the initial enabled states.
    connect(Checks.value(QStringLiteral("CheckBoxUseProxy")), &QCheckBox::toggled, this,
            &TFormPrefs::UpdateProxyControls);
    connect(Checks.value(QStringLiteral("CheckBoxBalloon")), &QCheckBox::toggled, this,
            &TFormPrefs::UpdateBalloonControls);
    UpdateDependentControls();
}

QWidget* TFormPrefs::BuildNGWordPage() {
    // Only the list, the edit field and the two buttons are named; the label, check box, page
    // control and caption names stay empty.
    const TListEditorNames names{QString(),
                                 QStringLiteral("ListBoxNGWord"),
                                 QStringLiteral("EditNGWord"),
                                 QStringLiteral("ButtonAdd"),
                                 QStringLiteral("ButtonDel"),
                                 QString(),
                                 QString(),
                                 QString()};
    auto* group = new QGroupBox(QStringLiteral("NGワード"));
    auto* layout = new QVBoxLayout(group);
    NGWordEditor = new TListEditor(names, 0, QStringLiteral("NGワード"));
    layout->addWidget(NGWordEditor);
    layout->addWidget(MakeNote(QStringLiteral("この設定は次回取得時に有効です")));
    auto* page = new QWidget;
    LayOutPage(page, QStringLiteral("TabSheetNGWord"), {group});
    return page;
}

QWidget* TFormPrefs::BuildNumberedPages(const TListEditorNames& names,
                                        std::array<TListEditor*, NumberedTabCount>& editors) {
    auto* inner = new QTabWidget;
    inner->setObjectName(names.PageControl);
    for (int i = 0; i < NumberedTabCount; ++i) {
        // Each inner tab is named by the page caption followed by NumberSuffix(i).
        const QString caption = names.PageCaption + NumberSuffix(i);
        // Every editor gets the shared names and its own index i.
        editors[i] = new TListEditor(names, i, caption);
        inner->addTab(editors[i], caption);
    }
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(inner);
    return page;
}

void TFormPrefs::Fill(const TQuorbelPrefs& prefs, const QFont& listFont,
                      const QList<TTabRow>& tabs) {
    AccountPage->EditUsername->setText(prefs.Username);
    AccountPage->EditPassword->setText(prefs.Password);
    AccountPage->LabelTwitterURL->setText(prefs.Server.WebURL);
    // The check boxes of the pages made: a first start's are the account's.
    for (const TCheckBinding& binding : CheckBindings) {
        // In first-run mode only the account page's boxes exist; any other name returns null and
        // is skipped.
        if (QCheckBox* check = Checks.value(QString::fromLatin1(binding.Name)))
            check->setChecked(prefs.*binding.Field);
    }
    if (FirstRunMode)
        return;

    // The minimum goes first, or a short interval would be clamped away.
    const int minimumInterval = prefs.Zedadi ? 1 : 30;
    UpdatePage->SpinEditInterval->setMinimum(minimumInterval);
    UpdatePage->SpinEditDMInterval->setMinimum(minimumInterval);
    UpdatePage->SpinEditInterval->setValue(prefs.Interval);
    NetworkPage->EditProxy->setText(prefs.ProxyServer);
    NetworkPage->EditUser->setText(prefs.ProxyUser);
    NetworkPage->EditPass->setText(prefs.ProxyPass);
    NetworkPage->EditPort->setText(QString::number(prefs.ProxyPort));
    SetPreviewFont(ToFontDesc(listFont, prefs.ListFont));
    NGWordEditor->SetEntries(prefs.NGWords);
    for (int i = 0; i < NumberedTabCount; ++i) {
        PickupEditors[i]->SetEntries(prefs.PickupWords[i]);
        PickupEditors[i]->Label->setText(prefs.PickupLabel[i]);
        PickupEditors[i]->Popup->setChecked(prefs.PickupPopup[i]);
    }
    for (int i = 0; i < NumberedTabCount; ++i) {
        FavIDEditors[i]->SetEntries(prefs.FavIDs[i]);
        FavIDEditors[i]->Label->setText(prefs.FavIDLabel[i]);
        FavIDEditors[i]->Popup->setChecked(prefs.FavIDPopup[i]);
    }
    // The captions are edited on a copy, so the caller's tabs keep their marks.
    QList<TTabRow> rows = tabs;
    for (TTabRow& row : rows)
        row.Caption = WithoutNewMark(row.Caption);
    TabsPage->CheckListBoxTabs->SetRows(rows);
    // Each binding needs a picker that DisplayPage stored under the same name.
    for (const TColorBinding& binding : ColorBindings)
        DisplayPage->ColorPickers.value(QString::fromLatin1(binding.Name))
            ->SetColor(prefs.*binding.Field);
    BehaviourPage->ComboBoxDubbleClick->setCurrentIndex(prefs.ListDubbleClickMode);
    // MatchFixedString compares without regard to case; a name not in the list gives -1, which
    // leaves no item selected.
    NotifyPage->ComboBoxSoundSet->setCurrentIndex(
        NotifyPage->ComboBoxSoundSet->findText(prefs.SoundSet, Qt::MatchFixedString));
    UpdatePage->SpinEditDMInterval->setValue(prefs.MesInterval);
    DisplayPage->ComboBoxPanelLayout->setCurrentIndex(prefs.PanelLayout);
    DisplayPage->SpinEditIDWidth->setValue(prefs.IDWidth);
    UpdatePage->EditQuorbelMark->setText(prefs.QuorbelMark);
    PageControlPrefs->setCurrentIndex(0);
    // The dependent fields are enabled or disabled to match the boxes just filled.
    UpdateDependentControls();
}

void TFormPrefs::ReadBack(TQuorbelPrefs& prefs) const {
    prefs.Username = AccountPage->EditUsername->text();
    prefs.Password = AccountPage->EditPassword->text();
    // Read here so that a first start, which returns below, still stores it; outside first-run the
    // bindings loop reads it again.
    prefs.ShowUsername = Checks.value(QStringLiteral("CheckBoxShowUsername"))->isChecked();
    if (FirstRunMode)
        return;

    prefs.Interval = SpinValue(UpdatePage->SpinEditInterval);
    for (const TCheckBinding& binding : CheckBindings)
        prefs.*binding.Field = Checks.value(QString::fromLatin1(binding.Name))->isChecked();
    prefs.ProxyServer = NetworkPage->EditProxy->text();
    prefs.ProxyUser = NetworkPage->EditUser->text();
    prefs.ProxyPass = NetworkPage->EditPass->text();
    // Read as the port check reads it. Unchecked while the proxy is off: a
    // port that is no whole number keeps the stored one.
    if (const std::optional<qint32> port = ParseTypedInteger(NetworkPage->EditPort->text()))
        prefs.ProxyPort = *port;
    prefs.ListFont = PreviewFont;
    prefs.NGWords = NGWordEditor->Entries();
    for (int i = 0; i < NumberedTabCount; ++i) {
        prefs.PickupWords[i] = PickupEditors[i]->Entries();
        prefs.PickupLabel[i] = WithoutNewMark(PickupEditors[i]->Label->text());
        prefs.PickupPopup[i] = PickupEditors[i]->Popup->isChecked();
    }
    for (int i = 0; i < NumberedTabCount; ++i) {
        prefs.FavIDs[i] = FavIDEditors[i]->Entries();
        prefs.FavIDLabel[i] = WithoutNewMark(FavIDEditors[i]->Label->text());
        prefs.FavIDPopup[i] = FavIDEditors[i]->Popup->isChecked();
    }
    const QList<TTabRow> rows = TabsPage->CheckListBoxTabs->Rows();
    for (int r = 0; r < rows.size(); ++r) {
        // A row whose name does not map back to itself through TabSheetNames is skipped; the
        // others store whether they are shown and their position, so a row at position 2 gets
        // TabIndex 2.
        const int j = TabSheetIndex(rows[r].Name);
        if (TabSheetNames[j] != rows[r].Name)
            continue;
        prefs.TabDisp[j] = rows[r].Shown;
        prefs.TabIndex[j] = r;
    }
    for (const TColorBinding& binding : ColorBindings)
        prefs.*binding.Field =
            DisplayPage->ColorPickers.value(QString::fromLatin1(binding.Name))->Color();
    // A stored value outside the choices selects nothing and stays as it was.
    if (BehaviourPage->ComboBoxDubbleClick->currentIndex() >= 0)
        prefs.ListDubbleClickMode = BehaviourPage->ComboBoxDubbleClick->currentIndex();
    // Stored as the text of the chosen item.
    prefs.SoundSet = NotifyPage->ComboBoxSoundSet->currentText();
    prefs.MesInterval = SpinValue(UpdatePage->SpinEditDMInterval);
    if (DisplayPage->ComboBoxPanelLayout->currentIndex() >= 0)
        prefs.PanelLayout = DisplayPage->ComboBoxPanelLayout->currentIndex();
    prefs.IDWidth = SpinValue(DisplayPage->SpinEditIDWidth);
    prefs.QuorbelMark = UpdatePage->EditQuorbelMark->text();
}

void TFormPrefs::showEvent(QShowEvent* event) {
    // Only a show the program makes resets the page and focus; a spontaneous one from the window
    // system leaves them.
    if (!event->spontaneous()) {
        PageControlPrefs->setCurrentIndex(0);
        // What a first start has the user type goes into the user name.
        if (FirstRunMode)
            AccountPage->EditUsername->setFocus(Qt::OtherFocusReason);
        else
            UpdateDependentControls();
    }
    QDialog::showEvent(event);
}

bool TFormPrefs::eventFilter(QObject* watched, QEvent* event) {
    // Returning true consumes the double-click or Enter, so the label does not handle it as well;
    // every other event passes on.
    if (watched == AccountPage->LabelTwitterURL && OpensAddress(*event)) {
        LabelTwitterURLDblClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFormPrefs::ButtonOKClick() {
    const QString username = AccountPage->EditUsername->text();
    // A first start's dialog has the user name alone to examine.
    const TPrefsCheck check = CheckPrefsInput(
        FirstRunMode
            ? TPrefsInput{username, false, {}, {}}
            : TPrefsInput{username, Checks.value(QStringLiteral("CheckBoxUseProxy"))->isChecked(),
                          NetworkPage->EditProxy->text(), NetworkPage->EditPort->text()});
    if (check == TPrefsCheck::Passed) {
        accept();
        return;
    }
    const TPrefsCheckMessage message = PrefsCheckMessage(check);
    Boxes->Error(this, message.Title, message.Text);
    // Take the user to the entry that needs fixing.
    QLineEdit* culprit = check == TPrefsCheck::ProxyPort     ? NetworkPage->EditPort
                         : check == TPrefsCheck::ProxyServer ? NetworkPage->EditProxy
                                                             : AccountPage->EditUsername;
    // Switches to the top page that contains the field, so focus lands on a visible widget.
    for (int k = 0; k < PageControlPrefs->count(); ++k) {
        if (PageControlPrefs->widget(k)->isAncestorOf(culprit))
            PageControlPrefs->setCurrentIndex(k);
    }
    culprit->setFocus();
    // Selecting the text lets the user's typing replace the rejected value.
    culprit->selectAll();
}

void TFormPrefs::ButtonFontClick() {
    // The dialog lists installed faces only: it opens on the face drawn for
    // the preview, and that face chosen again keeps the name it stands for.
    QFont start = ToQFont(PreviewFont);
    // drawn is the face actually used for the preview; opening on it makes it the selected face in
    // the dialog's list.
    const QString drawn = QFontInfo(start).family();
    start.setFamily(drawn);
    QFontDialog dialog(start, this);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setWindowTitle(QStringLiteral("フォント"));
    MergeSameStyleNames(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QFont font = dialog.selectedFont();
    // If a stored face named "A" is drawn as "B" and the user chooses "B" again, the stored name
    // stays "A".
    if (font.family() == drawn)
        font.setFamily(PreviewFont.Name);
    SetPreviewFont(ToFontDesc(font, PreviewFont));
}

void TFormPrefs::ButtonDefaultClick() {
    // A default TFontDesc restores the default list font.
    SetPreviewFont(TFontDesc{});
}

void TFormPrefs::UpdateDependentControls() {
    UpdateProxyControls();
    UpdateBalloonControls();
    UpdateListButtons();
}

void TFormPrefs::UpdateProxyControls() {
    const bool useProxy = Checks.value(QStringLiteral("CheckBoxUseProxy"))->isChecked();
    // All four proxy fields follow the use-proxy box.
    for (QLineEdit* edit : {NetworkPage->EditProxy, NetworkPage->EditPort, NetworkPage->EditUser,
                            NetworkPage->EditPass})
        edit->setEnabled(useProxy);
}

void TFormPrefs::UpdateBalloonControls() {
    const bool balloon = Checks.value(QStringLiteral("CheckBoxBalloon"))->isChecked();
    // The three popup-only boxes follow the balloon box.
    for (const char* name :
         {"CheckBoxPopupOnlyReplyToMe", "CheckBoxPopupOnlyFavID", "CheckBoxPopupOnlyPickup"})
        Checks.value(QString::fromLatin1(name))->setEnabled(balloon);
}

void TFormPrefs::UpdateListButtons() {
    // Only the numbered pickup and ID editors are refreshed; the NG word editor is not.
    for (const auto* editors : {&PickupEditors, &FavIDEditors}) {
        for (TListEditor* editor : *editors)
            editor->UpdateButtons();
    }
}

void TFormPrefs::SetPreviewFont(const TFontDesc& font) {
    PreviewFont = font;
    DisplayPage->LabelFont->setFont(ToQFont(font));
    QPalette preview = palette();
    // An invalid colour keeps the dialog's own text colour for the preview.
    const QColor color = ToQColor(font.Color, preview);
    if (color.isValid())
        preview.setColor(QPalette::WindowText, color);
    DisplayPage->LabelFont->setPalette(preview);
    // The label reads as the face name, the size and "Pt", for example "Name 9Pt".
    DisplayPage->LabelFont->setText(font.Name + QLatin1Char(' ') + QString::number(font.Size) +
                                    QStringLiteral("Pt"));
    // A face that is not installed is drawn in a substitute, named in the tip.
    const QString drawn = QFontInfo(DisplayPage->LabelFont->font()).family();
    // The tool tip stays empty when the face is drawn under its own name.
    DisplayPage->LabelFont->setToolTip(drawn == font.Name ? QString() : drawn);
}

void TFormPrefs::LabelTwitterURLDblClick() {
    const QString address = AccountPage->LabelTwitterURL->text();
    // Text that IsWebAddress rejects is not opened.
    if (IsWebAddress(address))
        OpenUrl(QUrl(address));
}
