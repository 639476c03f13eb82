/*
 * Runs the preferences dialog on the window's settings and, once it is accepted, moves the chosen
 * values into the live settings group by group. Each group is applied to the window right after it
 * is taken. Execute builds, fills and runs the dialog, reads it back into a copy of the current
 * settings, always takes the account, and in normal mode passes the copy to Apply. Because Take
 * calls and window updates alternate, each step sees the values already taken. A TWriteError from
 * Apply is reported by Execute, and whatever was taken before it stays.
 */
#include "PrefsCommand.h"

#include <QUrl>

#include "DetailPane.h"
#include "FormPrefs.h"
#include "MessageBoxes.h"
#include "PageControlList.h"
#include "QuorbelPrefs.h"
#include "StatusListModel.h"
#include "StatusLists.h"
#include "StatusListView.h"
#include "TabRebuild.h"
#include "TrayIcon.h"
#include "UrlOpener.h"
#include "WindowHooks.h"
#include "WriteError.h"

namespace {

using P = TQuorbelPrefs;

// Copies the named settings from the confirmed dialog values.
template <class... TFields>
void Take(TQuorbelPrefs& prefs, const TQuorbelPrefs& chosen, TFields... fields) {
    ((prefs.*fields = chosen.*fields), ...);
}

// Title and closing note of the box Execute shows when Apply throws. The note follows the error's
// own message and a newline.
const QString WriteErrorTitle = QStringLiteral("書き込みエラー");
const QString WriteErrorNote =
    QStringLiteral("残りの設定（タブ、色、レイアウトなど）は変更されていません。");

} // namespace

// The command is a Qt child of the window's widget, so it lives as long as that widget. It starts
// with real message boxes.
TPrefsCommand::TPrefsCommand(TWindowHooks& window, TWindowParts parts)
    : QObject(&window.Widget()), Window(window), Parts(std::move(parts)),
      Boxes(std::make_unique<TMessageBoxes>()) {
    setObjectName(QStringLiteral("PrefsCommand"));
}

TPrefsCommand::~TPrefsCommand() = default;

void TPrefsCommand::SetMessageBoxes(std::unique_ptr<TMessageBoxes> boxes) {
    Boxes = std::move(boxes);
}

// Walks the tab control by display position and maps each page's object name back to its sheet
// index j. Name, caption and visibility are then looked up by j. If the sheet with index 2 sits at
// position 0, the first row is TabSheetNames[2], so the rows follow the user's order, not index
// order.
QList<TTabRow> TPrefsCommand::TabRows() const {
    QList<TTabRow> rows;
    for (int position = 0; position < Parts.Tabs.count(); ++position) {
        const int j = TabSheetIndex(Parts.Tabs.widget(position)->objectName());
        rows.append(
            {TabSheetNames[size_t(j)], Parts.Tabs.Caption(j), Parts.Tabs.IsSheetVisible(j)});
    }
    return rows;
}

void TPrefsCommand::Execute(bool firstRunMode) {
    TFormPrefs dialog(Parts.SoundFolders, firstRunMode, &Window.Widget());
    // The lambda captures this and only runs while the local dialog is open inside Execute. It
    // passes the address on as text.
    dialog.SetUrlOpener([this](const QUrl& url) { Window.UrlOpener().Open(url.toString()); });
    // The preview shows the font the lists have now.
    dialog.Fill(Window.Prefs(), Window.ListView(TabTimeline)->font(), TabRows());
    if (dialog.exec() != QDialog::Accepted)
        return;

    // Taken after the dialog closed: what changed meanwhile (a favourite ID
    // added, say) and is not the dialog's stays as it is.
    TQuorbelPrefs chosen = Window.Prefs();
    dialog.ReadBack(chosen);
    // The account is taken before the first-run check, so both kinds of dialog store it.
    Take(Window.Prefs(), chosen, &P::Username, &P::Password, &P::ShowUsername);
    if (firstRunMode)
        return; // start-up goes on with the account alone
    // Only TWriteError is caught here. The box shows the error's message, a newline, then
    // WriteErrorNote.
    try {
        Apply(chosen);
    } catch (const TWriteError& error) {
        Boxes->Error(&Window.Widget(), WriteErrorTitle,
                     error.Message() + QLatin1Char('\n') + WriteErrorNote);
    }
}

void TPrefsCommand::Apply(const TQuorbelPrefs& chosen) {
    TQuorbelPrefs& prefs = Window.Prefs();
    // Interval is stored before RetimeFetches so the timers get the new period. MesInterval is
    // handled the same way further down.
    Take(prefs, chosen, &P::Interval);
    Parts.RetimeFetches();
    Take(prefs, chosen, &P::EnableBalloon, &P::UseProxy, &P::ProxyServer, &P::ProxyUser,
         &P::ProxyPass, &P::ProxyPort);
    Take(prefs, chosen, &P::VisibleIcon);
    Parts.Detail.SetIconVisible(prefs.VisibleIcon);
    // The caption is read after the values above were taken. The same text goes to the title bar
    // and the tray tooltip.
    const QString caption = Window.Caption();
    Window.Widget().setWindowTitle(caption);
    Parts.Tray.SetToolTip(caption);
    Take(prefs, chosen, &P::AddQuorbelSign, &P::MinimizeInTaskTray, &P::MinimizeOnClose,
         &P::TopMost);
    Take(prefs, chosen, &P::ListFont);
    Window.ApplyListFont();
    Take(prefs, chosen, &P::EnableJapanize, &P::NGWords, &P::TaskIconNotify);
    if (!prefs.TaskIconNotify)
        Parts.Tray.SetImage(0); // no news icon left behind
    Take(prefs, chosen, &P::PickupWords, &P::PickupLabel, &P::PickupPopup, &P::FavIDs,
         &P::FavIDLabel, &P::FavIDPopup);
    // Writes the list files once every word and ID list is taken. If this throws, every value from
    // the tab settings on keeps its old value, which is what WriteErrorNote tells the user.
    prefs.SaveLists();

    Take(prefs, chosen, &P::TabMultiLine, &P::VisibleTabIcon, &P::VisibleTabSign, &P::TabDisp,
         &P::TabIndex);
    Take(prefs, chosen, &P::ListStatusColor, &P::ListStatusTextColor, &P::ListReplyColor,
         &P::ListReplyTextColor, &P::ListReplyToColor, &P::ListReplyToTextColor);
    // A hidden list is drawn anew when it is shown.
    if (TStatusListView* list = Window.ActiveListView())
        list->viewport()->update();
    Take(prefs, chosen, &P::ListDubbleClickMode, &P::EnableUpdateBlock, &P::EnableUnreadManager,
         &P::SndStatus, &P::SndReply, &P::SndMessage, &P::SoundSet, &P::EnableUpdateReload);
    Take(prefs, chosen, &P::MesInterval);
    Parts.RetimeFetches();
    Take(prefs, chosen, &P::UsePOSTMethod, &P::FavMessage, &P::EnableUpdateCheck,
         &P::EnableConvertTinyURL, &P::ReverseSort, &P::EnableDisplayIcon, &P::EnableAutoUpdate,
         &P::PanelLayout, &P::MinimizeOnCreate, &P::PopupOnlyReplyToMe, &P::PopupOnlyFavID,
         &P::PopupOnlyPickup, &P::IDWidth, &P::AskAddFavorite, &P::EnableP3Key, &P::UpdateWithCTRL,
         &P::QuorbelMark, &P::EnableHeart);

    // These run last because they read values taken above. ResortAllLists, for one, reads
    // ReverseSort.
    Window.ApplyPanelLayout();
    Window.ApplyIDColumnWidth();
    RefreshWordMarks(Window.Lists(), prefs);
    Window.ApplyTabSettings();
    ResortAllLists();
}

// Sorts each of the TabCount lists with the ReverseSort value currently in the settings.
void TPrefsCommand::ResortAllLists() {
    const bool reverse = Window.Prefs().ReverseSort;
    for (int j = 0; j < TabCount; ++j)
        Window.Lists().List(j).Sort(reverse);
}
