/*
 * Wires the window's item actions to handlers that work on the selected row of the active list or
 * on the selection in the focused text field. The constructor creates each action by name in the
 * window's command set and connects it. Page and copy actions come from the two tables, so each
 * connection carries its own command. The favourite and delete requests check the account and the
 * row, build a worker from the current preferences, set its result callback and start it,
 * reporting each step in the status bar. Questions and the property box go through Boxes, which
 * SetMessageBoxes can replace.
 */
#include "ItemCommandHandler.h"

#include <system_error>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include "CommandSet.h"
#include "MessageBoxes.h"
#include "QuorbelPrefs.h"
#include "RequestSettings.h"
#include "RequestTexts.h"
#include "SearchSheet.h"
#include "StatusListView.h"
#include "TextFields.h"
#include "TwitterDestroy.h"
#include "TwitterFavorite.h"
#include "UrlOpener.h"
#include "Urls.h"
#include "WindowHooks.h"

namespace {

// Pairs an action name with the page command its handler passes to OpenPage.
struct TPageAction {
    const char* Name;
    TPageCommand Command;
};

// Each entry becomes one connected action in the constructor, so a new page command needs only a
// row here and a case in PageURL.
const TPageAction PageActions[] = {
    {"ActionFriendHome", TPageCommand::FriendHome},
    {"ActionFriendFav", TPageCommand::FriendFav},
    {"ActionReplyHome", TPageCommand::ReplyHome},
    {"ActionTwitter", TPageCommand::Twitter},
    {"ActionMyFavorites", TPageCommand::MyFavorites},
    {"ActionStatusPage", TPageCommand::StatusPage},
    {"ActionFriendSite", TPageCommand::FriendSite},
    {"ActionSearchGoogle", TPageCommand::SearchGoogle},
    {"ActionSearchWikipedia", TPageCommand::SearchWikipedia},
    {"ActionSearchWassrSearch", TPageCommand::SearchWassrSearch},
    {"ActionHelp", TPageCommand::Help},
};

struct TCopyAction {
    const char* Name;
    TCopyCommand Command;
};

// Each entry becomes one action whose handler calls Copy with its command.
const TCopyAction CopyActions[] = {
    {"ActionCopyUserID", TCopyCommand::UserID},
    {"ActionCopyUserStatus", TCopyCommand::UserStatus},
    {"ActionCopyStatusURL", TCopyCommand::StatusURL},
};

// The searches put what was selected after the address; the others need none.
bool SearchesSelection(TPageCommand command) {
    return command == TPageCommand::SearchGoogle || command == TPageCommand::SearchWikipedia ||
           command == TPageCommand::SearchWassrSearch;
}

// Starts a request worker; false when no thread could be had for it (the
// worker is gone then).
template <typename TWorkerClass>
bool StartWorker(TWorkerClass* worker) {
    try {
        worker->Start();
        return true;
    } catch (const std::system_error&) {
        // The failure is reported to the caller as false, which then shows the request's error
        // text in place of its start text.
        return false;
    }
}

} // namespace

// The window widget is the QObject parent, so the handler is destroyed with the window. Boxes
// starts as real message boxes.
TItemCommandHandler::TItemCommandHandler(TWindowHooks& window)
    : QObject(&window.Widget()), Window(window), Boxes(std::make_unique<TMessageBoxes>()) {
    TCommandSet& commands = Window.Commands();
    // Creates the named action and connects its triggered signal with this as context, so Qt drops
    // the connection when the handler is destroyed.
    const auto on = [this, &commands](const char* name, auto handler) {
        connect(commands.Create(QLatin1String(name)), &QAction::triggered, this, handler);
    };
    on("ActionCopy", [this] { CopySelection(FocusedTextField(Window.Widget())); });
    on("ActionSelectAll", [this] { SelectAllText(FocusedTextField(Window.Widget())); });
    // The command is captured by value, so each lambda keeps its own table entry's command.
    for (const TPageAction& page : PageActions)
        on(page.Name, [this, command = page.Command] { OpenPage(command); });
    for (const TCopyAction& copy : CopyActions)
        on(copy.Name, [this, command = copy.Command] { Copy(command); });
    // The search tab gets whatever the focused field has selected, possibly an empty string.
    on("ActionSearchFindTab", [this] { Window.SearchSheet().SearchFor(GetSelectedText()); });
    on("ActionCreateFavorite", [this] { ActionCreateFavoriteExecute(); });
    on("ActionDestroy", [this] { ActionDestroyExecute(); });
    on("ActionProperty", [this] { ActionPropertyExecute(); });
}

TItemCommandHandler::~TItemCommandHandler() = default;

void TItemCommandHandler::SetMessageBoxes(std::unique_ptr<TMessageBoxes> boxes) {
    Boxes = std::move(boxes);
}

QString TItemCommandHandler::GetSelectedText() const {
    return SelectedText(FocusedTextField(Window.Widget()));
}

const TListRow* TItemCommandHandler::SelectedRow() const {
    const TStatusListView* list = Window.ActiveListView();
    const TListRow* row = list ? list->SelectedRow() : nullptr;
    // A row without an Item counts as no selection, so callers may use row->Item once this returns
    // non-null.
    return row && row->Item ? row : nullptr;
}

bool TItemCommandHandler::HasAccount() const {
    // An account needs both a username and a password; either one empty means none.
    return !Window.Prefs().Username.isEmpty() && !Window.Prefs().Password.isEmpty();
}

void TItemCommandHandler::OpenPage(TPageCommand command) {
    const TListRow* row = SelectedRow();
    // Only the three searches read the selection; the others pass an empty string. With no row, a
    // null item goes to PageURL, and an empty URL opens nothing.
    const QString url = PageURL(command, Window.Prefs().Server, row ? row->Item : nullptr,
                                SearchesSelection(command) ? GetSelectedText() : QString());
    if (!url.isEmpty())
        Window.UrlOpener().Open(url);
}

void TItemCommandHandler::Copy(TCopyCommand command) {
    if (const TListRow* row = SelectedRow()) {
        // CopyText may have no text for this command and row; the clipboard is left untouched
        // then.
        if (const std::optional<QString> text = CopyText(command, *row))
            QGuiApplication::clipboard()->setText(*text);
    }
}

void TItemCommandHandler::ActionCreateFavoriteExecute() {
    // The question is asked only when the preference says so; a No returns before any request.
    if (Window.Prefs().AskAddFavorite &&
        !Boxes->Question(&Window.Widget(), AddFavoriteQuestion.Caption, AddFavoriteQuestion.Text))
        return;
    CreateFavorite();
}

void TItemCommandHandler::CreateFavorite() {
    const TListRow* row = SelectedRow();
    // These checks are repeated here because CreateFavorite is public and can be called without
    // the question.
    if (!HasAccount() || !row || !CanCreateFavorite(row->Item))
        return;
    // A Rid that is not plain is refused with a status text, and no request is made.
    if (!IsPlainRid(row->Item->Rid)) {
        Window.ShowStatus(UnhandledStatusText);
        return;
    }
    Window.ShowStatus(FavoriteRequestTexts.Start);
    auto* worker = new TTwitterFavorite(TRequestSettings::FromPrefs(Window.Prefs()));
    worker->StatusRid = row->Item->Rid;
    // Some outcomes have no text, and the status bar then keeps what it shows.
    worker->OnResult = [this](const TTwitterFavorite&, TOutcome outcome) {
        if (const std::optional<QString> text = FavoriteRequestTexts.ForOutcome(outcome))
            Window.ShowStatus(*text);
    };
    worker->Receiver = this;
    // If no thread could be had, the error text replaces the start text just shown.
    if (!StartWorker(worker))
        Window.ShowStatus(FavoriteRequestTexts.Error);
}

void TItemCommandHandler::ActionDestroyExecute() {
    // Deleting always asks, unlike the favourite, whose question depends on AskAddFavorite.
    if (Boxes->Question(&Window.Widget(), DestroyQuestion.Caption, DestroyQuestion.Text))
        DestroyStatus();
}

void TItemCommandHandler::DestroyStatus() {
    const TListRow* row = SelectedRow();
    // CanDestroy is given the account's username, so whether a status may be deleted can depend on
    // the account.
    if (!HasAccount() || !row || !CanDestroy(row->Item, Window.Prefs().Username))
        return;
    Window.ShowStatus(DestroyRequestTexts.Start);
    auto* worker = new TTwitterDestroy(TRequestSettings::FromPrefs(Window.Prefs()));
    // Deleting identifies the status by ID, where the favourite request uses Rid.
    worker->StatusID = row->Item->ID;
    worker->OnResult = [this](const TTwitterDestroy& done, TOutcome outcome) {
        DestroyStatusDone(done, outcome);
    };
    worker->Receiver = this;
    if (!StartWorker(worker))
        Window.ShowStatus(DestroyRequestTexts.Error);
}

void TItemCommandHandler::DestroyStatusDone(const TTwitterDestroy& worker, TOutcome outcome) {
    // Only a Done outcome marks the status deleted. It is found in the window's lists by the
    // worker's StatusID, so the row need not still be selected.
    if (outcome == TOutcome::Done)
        MarkDeleted(Window.Lists(), worker.StatusID);
    if (const std::optional<QString> text = DestroyRequestTexts.ForOutcome(outcome))
        Window.ShowStatus(*text);
}

void TItemCommandHandler::ActionPropertyExecute() {
    // The property box takes the window's title as its caption and PropertyText of the selected
    // item as its text.
    if (const TListRow* row = SelectedRow())
        Boxes->Message(&Window.Widget(), Window.Widget().windowTitle(), PropertyText(*row->Item));
}
