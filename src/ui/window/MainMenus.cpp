/*
 * Builds the menu bar and the context menu from fixed entry tables, and fills each menu with the
 * shared command actions only when it first opens. Every command entry is kept as a slot.
 * SetCommandShown records the request in CommandShown and swaps each matching slot between the
 * command and an invisible action in its place, so a menu filled later starts as requested. The
 * SearchSelection sub-menu and the Property entry become state targets of TCommandSet, so the
 * availability pass can enable them.
 */
#include "MainMenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "CommandSet.h"
#include "CommandStates.h"
#include "Names.h"

// How Fill treats an entry: Command and Hidden add the command's action, shown or hidden at first;
// the other kinds add a separator, a sub-menu or the separate Property action.
enum class TEntryKind {
    Command,
    Hidden,
    Separator,
    SearchSelection,
    AddFavIDs,
    RemoveFavIDs,
    Property
};

struct TMainMenus::TEntry {
    TEntryKind Kind = TEntryKind::Separator;
    QString Command{};
};

namespace {

using TEntry = TMainMenus::TEntry;

TEntry Shown(const char* command) {
    return {TEntryKind::Command, QString::fromLatin1(command)};
}
TEntry Hidden(const char* command) {
    return {TEntryKind::Hidden, QString::fromLatin1(command)};
}
const TEntry Separator{TEntryKind::Separator};
const TEntry SearchSelection{TEntryKind::SearchSelection};
const TEntry AddFavIDs{TEntryKind::AddFavIDs};
const TEntry RemoveFavIDs{TEntryKind::RemoveFavIDs};
const TEntry Property{TEntryKind::Property};

// The numbered family: base, base + "1" ... base + "4".
QStringList Family(const QString& base) {
    QStringList names;
    for (int i = 0; i < NumberedTabCount; ++i)
        names << base + IndexSuffix(i);
    return names;
}

QList<TEntry> FamilyEntries(const char* base) {
    QList<TEntry> entries;
    for (const QString& name : Family(QString::fromLatin1(base)))
        entries.append({TEntryKind::Command, name});
    return entries;
}

struct TMenuSpec {
    const char* Name;
    const char* Title;
    QList<TEntry> Entries;
};

// Name becomes the QMenu's object name and Title its text with the access key; the move menu gets
// the numbered pick-up-word and fav-ID moves between its fixed entries.
QList<TMenuSpec> MenuBarSpecs() {
    return {
        {"MenuFile", "ファイル(&F)", {Shown("ActionExit")}},
        {"MenuEdit",
         "編集(&E)",
         {Shown("ActionCopy"), Shown("ActionSelectAll"), Shown("ActionAddPeriod"), SearchSelection,
          Separator, Shown("ActionCopyUserID"), Shown("ActionCopyUserStatus"),
          Shown("ActionCopyStatusURL"), Separator, Shown("ActionFind"), Shown("ActionFindUserID"),
          Shown("ActionFindReplyID"), Shown("ActionFindMyID")}},
        {"MenuExecute",
         "操作(&D)",
         {Shown("ActionReply"),
          Hidden("ActionDirectMessage"),
          Separator,
          Shown("ActionFriendHome"),
          Shown("ActionFriendFav"),
          Shown("ActionStatusPage"),
          Shown("ActionFriendSite"),
          Shown("ActionReplyHome"),
          Shown("ActionTwitter"),
          Shown("ActionMyFavorites"),
          Separator,
          Shown("ActionCreateFavorite"),
          Separator,
          Hidden("ActionDestroy"),
          Separator,
          AddFavIDs,
          RemoveFavIDs,
          Separator,
          Shown("ActionExecuteReload"),
          Hidden("ActionExecuteMessage"),
          Shown("ActionExecuteReloadReply"),
          Hidden("ActionRateLimit"),
          Separator,
          Shown("ActionExecuteSort"),
          Shown("ActionExecuteClearUnread"),
          Separator,
          Shown("ActionExecutePrefs")}},
        {"MenuMove", "移動(&M)",
         QList<TEntry>{Shown("ActionMoveTimeline"), Hidden("ActionMoveMessage"),
                       Shown("ActionMoveReply")} +
             FamilyEntries("ActionMovePickupWord") + FamilyEntries("ActionMoveFavID") +
             QList<TEntry>{Shown("ActionMoveSearch"), Shown("ActionMoveStatus")}},
        {"MenuHelp",
         "ヘルプ(&H)",
         {Hidden("ActionHelp"), Hidden("ActionHelpCheckUpdate"), Shown("ActionHelpAbout")}},
    };
}

// The context menu repeats edit and execute commands, adds Property, and leaves out entries such
// as ActionFind, reload, sort and prefs.
const QList<TEntry> PopupEntries = {
    Shown("ActionCopy"),
    Shown("ActionSelectAll"),
    Shown("ActionAddPeriod"),
    SearchSelection,
    Separator,
    Shown("ActionCopyUserID"),
    Shown("ActionCopyUserStatus"),
    Shown("ActionCopyStatusURL"),
    Shown("ActionFindUserID"),
    Shown("ActionFindReplyID"),
    Shown("ActionFindMyID"),
    Separator,
    Shown("ActionReply"),
    Hidden("ActionDirectMessage"),
    Separator,
    Shown("ActionFriendHome"),
    Shown("ActionFriendFav"),
    Shown("ActionFriendSite"),
    Shown("ActionStatusPage"),
    Shown("ActionReplyHome"),
    Separator,
    Shown("ActionCreateFavorite"),
    Separator,
    Hidden("ActionDestroy"),
    Separator,
    AddFavIDs,
    RemoveFavIDs,
    Property,
};

// Stripped from a command to name its hidden place-holder: "Menu" plus "ActionDestroy".mid(6)
// gives "MenuDestroy".
const QString ActionPrefix = QStringLiteral("Action");

} // namespace

TMainMenus::TMainMenus(QMenuBar& bar, TCommandSet& commands, QWidget* window)
    : QObject(window), Commands(commands) {
    for (const TMenuSpec& spec : MenuBarSpecs()) {
        QMenu* menu = bar.addMenu(QString::fromUtf8(spec.Title));
        menu->setObjectName(QString::fromLatin1(spec.Name));
        FillOnFirstShow(menu, QStringLiteral("Menu"), spec.Entries);
    }
    // The popup is a child of the window, and its entries also wait until it is first shown.
    Popup = new QMenu(window);
    Popup->setObjectName(QStringLiteral("PopupMenuMain"));
    FillOnFirstShow(Popup, QStringLiteral("PopupMenu"), PopupEntries);
}

void TMainMenus::FillOnFirstShow(QMenu* menu, const QString& prefix, const QList<TEntry>& entries) {
    // aboutToShow comes before the menu measures itself, on every way in:
    // a click, the access key, the keyboard's menu keys, a menu on the
    // session bus.
    connect(
        menu, &QMenu::aboutToShow, this, [=, this] { Fill(menu, prefix, entries); },
        Qt::SingleShotConnection);
}

void TMainMenus::Fill(QMenu* menu, const QString& prefix, const QList<TEntry>& entries) {
    for (const TEntry& entry : entries) {
        switch (entry.Kind) {
        case TEntryKind::Command:
        case TEntryKind::Hidden: {
            menu->addAction(Commands.Action(entry.Command));
            // The slot starts with Shown true, matching the action just added. Show swaps only
            // when CommandShown says hidden, or when the entry is Hidden and SetCommandShown never
            // asked to show it.
            TEntrySlot slot{menu, entry.Command, prefix + entry.Command.mid(ActionPrefix.size())};
            Show(slot, CommandShown.value(entry.Command, entry.Kind == TEntryKind::Command));
            Slots.append(slot);
            break;
        }
        case TEntryKind::Separator:
            menu->addSeparator();
            break;
        case TEntryKind::SearchSelection:
            // The sub-menu's own action is registered under its name, such as
            // "PopupMenuSearchSelection", so the pass can enable or disable the whole sub-menu.
            Commands.AddStateTarget(prefix + QStringLiteral("SearchSelection"),
                                    AddSubMenu(menu, prefix + QStringLiteral("SearchSelection"),
                                               QStringLiteral("選択文字列を検索(&X)"),
                                               {QStringLiteral("ActionSearchGoogle"),
                                                QStringLiteral("ActionSearchWikipedia"),
                                                QStringLiteral("ActionSearchWassrSearch"),
                                                QStringLiteral("ActionSearchFindTab")})
                                        ->menuAction());
            break;
        case TEntryKind::AddFavIDs:
            AddSubMenu(menu, prefix + QStringLiteral("AddFavIDs"),
                       QStringLiteral("お気に入りIDに追加(&F)"),
                       Family(QStringLiteral("ActionAddFavID")));
            break;
        case TEntryKind::RemoveFavIDs:
            AddSubMenu(menu, prefix + QStringLiteral("RemoveFavIDs"),
                       QStringLiteral("お気に入りIDから削除(&E)"),
                       Family(QStringLiteral("ActionRemoveFavID")));
            break;
        case TEntryKind::Property: {
            // An entry of its own: the pass disables it without the command.
            QAction* command = Commands.Action(QStringLiteral("ActionProperty"));
            auto* property = new QAction(command->text(), menu);
            property->setObjectName(PopupMenuPropertyName);
            connect(property, &QAction::triggered, command, &QAction::trigger);
            menu->addAction(property);
            Commands.AddStateTarget(PopupMenuPropertyName, property);
            break;
        }
        }
    }
}

QMenu* TMainMenus::AddSubMenu(QMenu* menu, const QString& name, const QString& title,
                              const QStringList& commands) {
    QMenu* sub = menu->addMenu(title);
    // The sub-menu and its menu action share the name, so a search by that name finds either one.
    sub->setObjectName(name);
    sub->menuAction()->setObjectName(name);
    for (const QString& command : commands)
        sub->addAction(Commands.Action(command));
    return sub;
}

void TMainMenus::SetCommandShown(const QString& name, bool shown) {
    // Stored first, so menus filled later apply it in Fill; menus already filled change now
    // through their slots.
    CommandShown.insert(name, shown);
    for (TEntrySlot& slot : Slots) {
        if (slot.Command == name)
            Show(slot, shown);
    }
}

void TMainMenus::Show(TEntrySlot& slot, bool shown) {
    // When the slot already matches, nothing happens, so the invisible action is made only on the
    // first real change.
    if (slot.Shown == shown)
        return;
    QAction* command = Commands.Action(slot.Command);
    if (!slot.StandIn) {
        slot.StandIn = new QAction(command->text(), slot.Menu);
        slot.StandIn->setObjectName(slot.StandInName);
        slot.StandIn->setData(slot.Command);
        slot.StandIn->setVisible(false);
    }
    QAction* from = shown ? slot.StandIn : command;
    QAction* to = shown ? command : slot.StandIn;
    // Inserting before the old action and then removing it keeps the entry's position. Hiding
    // ActionDestroy therefore takes the command out of this menu only, and it stays visible
    // elsewhere with its shortcut.
    slot.Menu->insertAction(from, to);
    slot.Menu->removeAction(from);
    slot.Shown = shown;
}
