/*
 * Fills a TQuorbelPrefs with one fixed, recognisable value per field. Text fields get non-ASCII
 * strings, flags and numbers get set values, and the per-tab arrays are filled in loops, so each
 * tab's entries differ from its neighbours'. Callers get the same values on every call, so one
 * prefs object can be compared against another made the same way.
 */
#include "ChangedPrefs.h"

#include "QuorbelPrefs.h"

void ChangeEverySetting(TQuorbelPrefs& prefs) {
    prefs.Username = QStringLiteral("花子");
    prefs.Password = QStringLiteral("pass word");
    prefs.Interval = 45;
    prefs.EnableBalloon = false;
    prefs.UseProxy = true;
    prefs.ProxyUser = QStringLiteral("proxyuser");
    prefs.ProxyPass = QStringLiteral("プロキシ");
    prefs.ProxyPort = 3128;
    prefs.ProxyServer = QStringLiteral("proxy.example.jp");
    prefs.VisibleIcon = false;
    prefs.ShowUsername = true;
    prefs.EnableJapanize = true;
    prefs.AddQuorbelSign = false;
    prefs.MinimizeOnClose = false;
    prefs.MinimizeInTaskTray = false;
    prefs.TopMost = true;
    prefs.ListFont = {QStringLiteral("IPAゴシック"), 12, 0x00FF0000, TFontDesc::Bold, 1, 2};
    prefs.NGWords = {QStringLiteral("広告"), QStringLiteral("spam")};
    prefs.ListReplyColor = 0x00000080;
    prefs.ListStatusColor = 0x00123456;
    prefs.ListDubbleClickMode = 2;
    // Unlike the other colour values, this one has its top byte set, so a field that keeps only
    // the low three bytes would come back different.
    prefs.ListReplyToColor = 0xFF000005;
    prefs.ListReplyToTextColor = 0x00FFFFFF;
    prefs.ListReplyTextColor = ColorNone;
    prefs.ListStatusTextColor = 0x00010203;
    prefs.EnableUpdateBlock = false;
    prefs.SndReply = true;
    prefs.SndStatus = true;
    prefs.SndMessage = true;
    prefs.EnableUnreadManager = true;
    prefs.MesInterval = 900;
    prefs.EnableUpdateReload = true;
    prefs.UsePOSTMethod = true;
    prefs.FavMessage = true;
    prefs.EnableUpdateCheck = false;
    prefs.EnableConvertTinyURL = true;
    prefs.ReverseSort = true;
    prefs.EnableDisplayIcon = true;
    prefs.EnableAutoUpdate = false;
    prefs.PanelLayout = 2;
    prefs.MinimizeOnCreate = true;
    prefs.PopupOnlyReplyToMe = true;
    prefs.PopupOnlyFavID = true;
    prefs.PopupOnlyPickup = true;
    prefs.IDWidth = 150;
    prefs.AskAddFavorite = false;
    prefs.EnableP3Key = true;
    prefs.UpdateWithCTRL = true;
    prefs.QuorbelMark = QStringLiteral("☆");
    prefs.EnableHeart = false;
    prefs.TabMultiLine = true;
    prefs.VisibleTabIcon = true;
    prefs.VisibleTabSign = false;
    prefs.TaskIconNotify = true;
    prefs.SoundSet = QStringLiteral("Default");
    // Each numbered tab's strings carry its index: tab 3 gets "語3", "user3", "ラベル3" and "友3". The
    // two popup flags alternate, so even tabs pop up for pickup words and odd tabs for favourite
    // IDs.
    for (int i = 0; i < NumberedTabCount; ++i) {
        prefs.PickupWords[i] = {QStringLiteral("語%1").arg(i), QStringLiteral("word")};
        prefs.FavIDs[i] = {QStringLiteral("user%1").arg(i)};
        prefs.PickupLabel[i] = QStringLiteral("ラベル%1").arg(i);
        prefs.FavIDLabel[i] = QStringLiteral("友%1").arg(i);
        prefs.PickupPopup[i] = i % 2 == 0;
        prefs.FavIDPopup[i] = i % 2 == 1;
    }
    // A tab is shown only if it is not TabMessage and its index is not a multiple of 3: tab 0 and
    // tab 3 are hidden, tabs 1, 2 and 4 are shown. TabIndex reverses the order, so tab 0 gets
    // TabCount-1 and the last tab gets 0.
    for (int j = 0; j < TabCount; ++j) {
        prefs.TabDisp[j] = j != TabMessage && j % 3 != 0;
        prefs.TabIndex[j] = TabCount - 1 - j;
    }
}
