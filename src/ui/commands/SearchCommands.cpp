/*
 * Connects the search actions and the find action of the window's command set. The three search
 * commands build a query from the account's username and the active list's selected item, and pass
 * it to the search sheet. The find action makes sure a row is selected, then shows one find dialog
 * that is kept for later. The dialog's FindNext signal runs FindDialogMainFind, which moves the
 * selection to the matching row.
 */
#include "SearchCommands.h"

#include <QAction>

#include "CommandSet.h"
#include "FindDialog.h"
#include "QuorbelPrefs.h"
#include "SearchSheet.h"
#include "StatusListView.h"
#include "WindowHooks.h"

TSearchCommands::TSearchCommands(TWindowHooks& window) : QObject(&window.Widget()), Window(window) {
    TCommandSet& commands = Window.Commands();
    const std::pair<const char*, TSearchCommand> searches[] = {
        {"ActionFindMyID", TSearchCommand::MyID},
        {"ActionFindUserID", TSearchCommand::UserID},
        {"ActionFindReplyID", TSearchCommand::ReplyID},
    };
    for (const auto& [name, command] : searches) {
        // The init-capture copies the structured binding, so each lambda keeps its own command.
        connect(commands.Create(QLatin1String(name)), &QAction::triggered, this,
                [this, command = command] { SearchSelected(command); });
    }
    connect(commands.Create(QStringLiteral("ActionFind")), &QAction::triggered, this,
            &TSearchCommands::ActionFindExecute);
}

void TSearchCommands::SearchSelected(TSearchCommand command) {
    const TStatusListView* list = Window.ActiveListView();
    const TListRow* row = list ? list->SelectedRow() : nullptr;
    // No query comes back when the command cannot apply, for example with no selected row; the
    // search sheet is then left alone.
    if (const std::optional<QString> query =
            SearchCommandQuery(command, Window.Prefs().Username, row ? row->Item : nullptr, {}))
        Window.SearchSheet().SearchFor(*query);
}

void TSearchCommands::ActionFindExecute() {
    TStatusListView* list = Window.ActiveListView();
    if (!list || list->RowCount() == 0)
        return;
    // Finding starts from the selected row, so one is chosen first: the row at the top of the
    // viewport, or row 0 when indexAt finds none and returns -1.
    if (list->SelectedIndex() < 0) {
        const int top = list->indexAt(QPoint(0, 0)).row();
        list->SelectRow(top >= 0 ? top : 0);
    }
    // The dialog is made once, as a child of the window widget, and reused. It is connected only
    // here, so each FindNext runs one search.
    if (!FindDialog) {
        FindDialog = new TFindDialog(&Window.Widget());
        connect(FindDialog, &TFindDialog::FindNext, this, &TSearchCommands::FindDialogMainFind);
    }
    FindDialog->show();
    FindDialog->raise();
    FindDialog->activateWindow();
}

void TSearchCommands::FindDialogMainFind(const TFindOptions& options) {
    TStatusListView* list = Window.ActiveListView();
    if (!list)
        return;
    // A negative result means no match, and the selection stays where it was.
    const int found = FindNext(*list->Model(), list->SelectedIndex(), options);
    if (found >= 0)
        list->SelectRow(found);
}
