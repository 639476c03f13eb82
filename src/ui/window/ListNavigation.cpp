/*
 * Routes the keys, mouse and focus of the status lists to the window's commands. The constructor
 * binds each move command to MoveToSheet, and AttachList sends a list and its viewport through
 * eventFilter. eventFilter passes Enter and double-click to the configured command, Ctrl+Up/Down
 * to the next row by the same author, single letters to LetterCommand, and the menu keys to Popup.
 * RefreshCommandStates gathers the active list, its selection and the focused text field into a
 * TCommandContext for TCommandSet. Popup and RunIfEnabled run it first, so a command acts on the
 * states of that moment.
 */
#include "ListNavigation.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "CommandSet.h"
#include "CommandStates.h"
#include "DetailPane.h"
#include "FormMain.h"
#include "MainMenus.h"
#include "Names.h"
#include "PageControlList.h"
#include "QuorbelPrefs.h"
#include "StatusListModel.h"
#include "StatusListView.h"

namespace {

// The fields whose focus makes copy, select-all and the selection searches
// work on their text.
const QStringList TextFields = {QStringLiteral("EditName"), QStringLiteral("RichEditText"),
                                QStringLiteral("EditStatus"), QStringLiteral("EditSearch")};

// The field among TextFields that holds the focus widget; null for none.
QWidget* FocusedTextField(QWidget* focus, const QWidget* window) {
    // Walks up from the focus widget, so a child inside a named field still counts as that field;
    // the window itself is never tested.
    for (QWidget* w = focus; w && w != window; w = w->parentWidget()) {
        if (TextFields.contains(w->objectName()))
            return w;
    }
    return nullptr;
}

// Reads the text of whichever of the three edit classes the field is; any other widget, or null,
// gives an empty string.
QString FieldText(const QWidget* field) {
    if (const auto* line = qobject_cast<const QLineEdit*>(field))
        return line->text();
    if (const auto* text = qobject_cast<const QTextEdit*>(field))
        return text->toPlainText();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(field))
        return plain->toPlainText();
    return {};
}

bool HasSelectedText(const QWidget* field) {
    if (const auto* line = qobject_cast<const QLineEdit*>(field))
        return line->hasSelectedText();
    if (const auto* text = qobject_cast<const QTextEdit*>(field))
        return text->textCursor().hasSelection();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(field))
        return plain->textCursor().hasSelection();
    return false;
}

// The single-letter commands, by upper-cased letter.
QString LetterCommand(QChar letter) {
    // Upper-casing makes 'w' and 'W' the same command, and T and H both open the friend's home;
    // any other letter gives an empty name, which the caller skips.
    switch (letter.toUpper().unicode()) {
    case u'W':
        return QStringLiteral("ActionFriendSite");
    case u'T':
    case u'H':
        return QStringLiteral("ActionFriendHome");
    case u'F':
        return QStringLiteral("ActionCreateFavorite");
    case u'C':
        return QStringLiteral("ActionStatusPage");
    case u'D':
        return QStringLiteral("ActionDirectMessage");
    case u'R':
        return QStringLiteral("ActionDestroy");
    default:
        return {};
    }
}

// The sheet each move command makes active.
QList<std::pair<QString, int>> MoveCommands() {
    // Four fixed moves come first, then for each of the NumberedTabCount numbered sheets a
    // pick-up-word move and a fav-ID move, each named with IndexSuffix(i) and aimed at the base
    // tab plus i.
    QList<std::pair<QString, int>> commands = {
        {QStringLiteral("ActionMoveTimeline"), TabTimeline},
        {QStringLiteral("ActionMoveMessage"), TabMessage},
        {QStringLiteral("ActionMoveReply"), TabReply},
        {QStringLiteral("ActionMoveSearch"), TabSearch},
    };
    for (int i = 0; i < NumberedTabCount; ++i) {
        commands.append(
            {QStringLiteral("ActionMovePickupWord") + IndexSuffix(i), TabPickupWord + i});
        commands.append({QStringLiteral("ActionMoveFavID") + IndexSuffix(i), TabFavID + i});
    }
    return commands;
}

} // namespace

TListNavigation::TListNavigation(TFormMain& form, TPageControlList& tabs, TDetailPane& pane,
                                 TMainMenus& menus)
    : QObject(&form), Form(form), Tabs(tabs), Pane(pane), Menus(menus) {
    TCommandSet& commands = Form.Commands();
    // The init-capture copies j, so each action keeps its own sheet after the temporary list from
    // MoveCommands is gone.
    for (const auto& [name, j] : MoveCommands()) {
        connect(commands.Action(name), &QAction::triggered, this,
                [this, j = j] { MoveToSheet(j); });
    }
    connect(commands.Action(QStringLiteral("ActionMoveStatus")), &QAction::triggered, this, [this] {
        if (QWidget* edit = Field(EditStatus, QStringLiteral("EditStatus")))
            edit->setFocus(Qt::ShortcutFocusReason);
    });
    connect(&Pane, &TDetailPane::ContextMenuRequested, this, &TListNavigation::Popup);
}

void TListNavigation::AttachList(TStatusListView* list) {
    // Both the list and its viewport are filtered: key events arrive at the list, mouse presses
    // and releases at the viewport.
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
    connect(list, &QAbstractItemView::doubleClicked, this,
            [this, list] { ListViewFriendsDblClick(list); });
}

void TListNavigation::MoveToSheet(int j) {
    // Setting the sheet raises the change only when it is another one.
    const bool same = Tabs.ActiveSheet() == j;
    Tabs.ActivateSheet(j);
    Form.ListView(j)->setFocus(Qt::ShortcutFocusReason);
    // On the same sheet no change was raised, so PageControlListChange is called directly to get
    // what a real switch would do.
    if (same)
        Form.PageControlListChange();
}

// known is a QPointer: it is filled on first use and looked up again once the widget is destroyed;
// a name that is not found leaves it null, and the search repeats on the next call.
QWidget* TListNavigation::Field(QPointer<QWidget>& known, const QString& name) const {
    if (!known)
        known = Form.findChild<QWidget*>(name);
    return known;
}

void TListNavigation::RefreshCommandStates() {
    TCommandContext context;
    const TStatusListView* list = Form.ActiveListView();
    if (list) {
        context.RowCount = list->RowCount();
        if (const TListRow* row = list->SelectedRow())
            context.Selected = row->Item;
    }
    QWidget* focus = CommandFocus();
    // The list counts only when it holds the focus itself; otherwise a named text field, or a
    // child of one, gives TextField together with its selection state, and any other focus leaves
    // Focus as the context set it.
    if (list && focus == list) {
        context.Focus = TCommandFocus::List;
    } else if (const QWidget* field = FocusedTextField(focus, &Form)) {
        context.Focus = TCommandFocus::TextField;
        context.TextSelected = HasSelectedText(field);
    }
    context.StatusText = FieldText(Field(EditStatus, QStringLiteral("EditStatus")));
    context.SearchText = FieldText(Field(EditSearch, QStringLiteral("EditSearch")));
    TCommandSet& commands = Form.Commands();
    commands.RefreshStates(context, Form.Prefs());
    // The search button is registered once, on the first pass that finds it; if it is destroyed,
    // the QPointer goes null and the button is found and added again.
    if (!ButtonSearch && Field(ButtonSearch, ButtonSearchName))
        commands.AddStateTarget(ButtonSearchName, ButtonSearch);
}

QWidget* TListNavigation::CommandFocus() {
    // Example: EditStatus has the focus and a menu is opened with the keyboard. focusWidget is now
    // the menu bar, so nothing is stored and EditStatus is still returned.
    QWidget* focus = Form.focusWidget();
    if (!qobject_cast<QMenuBar*>(focus))
        FocusBeforeMenu = focus;
    return FocusBeforeMenu;
}

void TListNavigation::Popup(QPoint globalPos) {
    RefreshCommandStates();
    Menus.PopupMenuMain()->popup(globalPos);
}

void TListNavigation::RunIfEnabled(const QString& name) {
    // The states are refreshed first, so a key or a double-click cannot fire a command that the
    // current selection disables; a name with no action does nothing.
    RefreshCommandStates();
    if (QAction* action = Form.Commands().Action(name); action && action->isEnabled())
        action->trigger();
}

void TListNavigation::ListViewFriendsDblClick(const TStatusListView* list) {
    // With 0 the message sheet sends a direct message and other sheets reply; 1 and 2 fix one
    // command; any other value does nothing.
    switch (Form.Prefs().ListDubbleClickMode) {
    case 0:
        RunIfEnabled(list == Form.ListView(TabMessage) ? QStringLiteral("ActionDirectMessage")
                                                       : QStringLiteral("ActionReply"));
        break;
    case 1:
        RunIfEnabled(QStringLiteral("ActionDirectMessage"));
        break;
    case 2:
        RunIfEnabled(QStringLiteral("ActionFriendHome"));
        break;
    default:
        break;
    }
}

bool TListNavigation::ListViewFriendsKeyDown(QKeyEvent* event) {
    // Only Up or Down with Ctrl alone is handled, and the keypad flag is ignored; a plain arrow or
    // Shift+Ctrl reaches the list.
    const bool down = event->key() == Qt::Key_Down;
    if ((!down && event->key() != Qt::Key_Up) ||
        (event->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
        return false;
    TStatusListView* list = Form.ActiveListView();
    const int i = list ? list->SelectedIndex() : -1;
    if (i < 0)
        return false;
    const TStatusListModel& model = *list->Model();
    // At the end of the list the key moves as usual.
    if (down ? i == model.Count() - 1 : i == 0)
        return false;
    const QString& author = model.Row(i).Caption;
    const int step = down ? 1 : -1;
    // Searches onward in the key's direction for the same Caption. With rows A, B, A, C and row 0
    // selected, Ctrl+Down selects row 2. When nothing matches, the selection stays, yet the key is
    // still consumed.
    for (int k = i + step; k >= 0 && k < model.Count(); k += step) {
        if (model.Row(k).Caption == author) {
            list->SelectRow(k);
            break;
        }
    }
    return true;
}

bool TListNavigation::ListViewFriendsKeyPress(const QKeyEvent* event) {
    const QString text = event->text();
    // Only a printable character without Ctrl or Alt, and only while EnableP3Key is set, is taken;
    // Shift passes, so 'd' and 'D' run the same command.
    if (!Form.Prefs().EnableP3Key || text.isEmpty() || !text.front().isPrint() ||
        event->key() == Qt::Key_Space ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    if (const QString command = LetterCommand(text.front()); !command.isEmpty())
        RunIfEnabled(command);
    // Matched or not, the letter is used up: the list's type-ahead search stays out.
    return true;
}

void TListNavigation::ListViewFriendsClick(const TStatusListView* list) {
    // A left release that leaves no row selected, as after a click below the rows, empties the
    // detail pane.
    if (list->SelectedIndex() < 0)
        Pane.Clear();
}

bool TListNavigation::eventFilter(QObject* watched, QEvent* event) {
    // Anything that is not a TStatusListView is taken for the viewport, and its parent is the
    // list; an object that leads to no list is left alone.
    const bool onViewport = !qobject_cast<TStatusListView*>(watched);
    auto* list = qobject_cast<TStatusListView*>(onViewport ? watched->parent() : watched);
    if (!list)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter runs the double-click command but returns false, so the list still receives the
        // key.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            ListViewFriendsDblClick(list);
            return false;
        }
        // The list's own copy of the cell text is not one of the window's commands.
        if (key->matches(QKeySequence::Copy))
            return true;
        if (key->key() == Qt::Key_Menu ||
            (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier)) {
            Popup(list->KeyboardMenuPos());
            return true;
        }
        // Ctrl+Up/Down is tried first, and a key it declines goes on to the letter commands.
        return ListViewFriendsKeyDown(key) || ListViewFriendsKeyPress(key);
    }
    case QEvent::MouseButtonPress:
        // Empty space below the rows leaves the list without a selection.
        if (onViewport &&
            !list->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).isValid())
            list->clearSelection();
        return false;
    case QEvent::MouseButtonRelease:
        if (onViewport && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            ListViewFriendsClick(list);
        return false;
    case QEvent::ContextMenu: {
        const auto* menu = static_cast<QContextMenuEvent*>(event);
        // A menu raised from the keyboard opens at the list's keyboard position instead of the
        // mouse position; the event is consumed either way.
        Popup(menu->reason() == QContextMenuEvent::Keyboard ? list->KeyboardMenuPos()
                                                            : menu->globalPos());
        return true;
    }
    default:
        return false;
    }
}
