/*
 * Loads and saves a TQuorbelPrefs against one INI settings file and a set of list files. Most keys
 * are described by tables of section, name and member pointer, which LoadKeys and SaveKeys walk by
 * dispatching on the member's type. LoadFromIni and SaveToIni interleave those tables with the
 * keys that need more work (passwords, the font, the numbered tab keys, the tab order) in the same
 * sequence. SaveToIni and SaveLists gather each file's write as a closure and hand them to
 * WriteAll, which runs them at once and collects their TWriteError failures into one.
 */
#include "QuorbelPrefs.h"

#include <functional>
#include <future>
#include <optional>
#include <span>
#include <type_traits>
#include <variant>
#include <vector>

#include <QFileInfo>

#include "FontIni.h"
#include "IniFile.h"
#include "ListFile.h"
#include "Password.h"
#include "WriteError.h"

namespace {

// A plain key of the settings file and the field it fills.
using TField = std::variant<QString TQuorbelPrefs::*, int TQuorbelPrefs::*, bool TQuorbelPrefs::*,
                            TColor TQuorbelPrefs::*>;
// One table entry; Field names the member that LoadKeys fills and SaveKeys writes, and its variant
// alternative picks the read or write call.
struct TKey {
    const char* Section;
    const char* Name;
    TField Field;
};

using P = TQuorbelPrefs;

// The plain keys, in the order of the file, in runs between the keys that
// need more than a read or a write.
const TKey AccountKeys[] = {
    {"Account", "Username", &P::Username},
};
// Handled between the account password and the proxy password.
const TKey UpdateKeys[] = {
    {"Update", "Interval", &P::Interval},
    {"Update", "EnableBalloon", &P::EnableBalloon},
    {"Proxy", "UseProxy", &P::UseProxy},
    {"Proxy", "ProxyUser", &P::ProxyUser},
};
// Handled after the proxy password and before the list font.
const TKey ProxyAndWindowKeys[] = {
    {"Proxy", "ProxyServer", &P::ProxyServer},
    {"Proxy", "ProxyPort", &P::ProxyPort},
    {"Update", "VisibleIcon", &P::VisibleIcon},
    {"Account", "ShowUsername", &P::ShowUsername},
    {"Update", "EnableJapanize", &P::EnableJapanize},
    {"Update", "AddQuorbelSign", &P::AddQuorbelSign},
    {"Update", "EnableSort", &P::EnableSort},
    {"Windows", "MinimizeOnClose", &P::MinimizeOnClose},
    {"Windows", "MinimizeInTaskTray", &P::MinimizeInTaskTray},
    {"Windows", "TopMost", &P::TopMost},
};
// Handled after the list font and before the numbered pickup and favourite tab keys.
const TKey ListKeys[] = {
    {"UI", "ListStatusColor", &P::ListStatusColor},
    {"UI", "ListReplyColor", &P::ListReplyColor},
    {"UI", "ListReplyToColor", &P::ListReplyToColor},
    {"UI", "ListStatusTextColor", &P::ListStatusTextColor},
    {"UI", "ListReplyTextColor", &P::ListReplyTextColor},
    {"UI", "ListReplyToTextColor", &P::ListReplyToTextColor},
    {"Windows", "ListDubbleClickMode", &P::ListDubbleClickMode},
    {"Update", "EnableUpdateBlock", &P::EnableUpdateBlock},
    {"Update", "EnableUnreadManager", &P::EnableUnreadManager},
    {"Windows", "StatusDiaplayHeight", &P::StatusDiaplayHeight},
    {"Sound", "SndStatus", &P::SndStatus},
    {"Sound", "SndReply", &P::SndReply},
    {"Sound", "SndMessage", &P::SndMessage},
    {"Sound", "SoundSet", &P::SoundSet},
    {"Update", "MesInterval", &P::MesInterval},
    {"Update", "EnableUpdateReload", &P::EnableUpdateReload},
    {"TaskTray", "TaskIconNotify", &P::TaskIconNotify},
};
// Handled after TabPosition and before the per-tab TabDisp and TabIndex keys.
const TKey TabKeys[] = {
    {"Tabs", "TabMultiLine", &P::TabMultiLine},
    {"Tabs", "VisibleTabIcon", &P::VisibleTabIcon},
    {"Tabs", "VisibleTabSign", &P::VisibleTabSign},
};
// Handled last among the user settings, before Zedadi and the server keys.
const TKey RemainingKeys[] = {
    {"Update", "UsePOSTMethod", &P::UsePOSTMethod},
    {"Update", "FavMessage", &P::FavMessage},
    {"Update", "EnableUpdateCheck", &P::EnableUpdateCheck},
    {"Update", "EnableConvertTinyURL", &P::EnableConvertTinyURL},
    {"Update", "ReverseSort", &P::ReverseSort},
    {"Update", "EnableDisplayIcon", &P::EnableDisplayIcon},
    {"Update", "EnableAutoUpdate", &P::EnableAutoUpdate},
    {"Update", "QuorbelMark", &P::QuorbelMark},
    {"Update", "EnableHeart", &P::EnableHeart},
    {"UI", "PanelLayout", &P::PanelLayout},
    {"Windows", "MinimizeOnCreate", &P::MinimizeOnCreate},
    {"UI", "PopupOnlyReplyToMe", &P::PopupOnlyReplyToMe},
    {"UI", "PopupOnlyFavID", &P::PopupOnlyFavID},
    {"UI", "PopupOnlyPickup", &P::PopupOnlyPickup},
    {"UI", "IDWidth", &P::IDWidth},
    {"UI", "AskAddFavorite", &P::AskAddFavorite},
    {"UI", "EnableP3Key", &P::EnableP3Key},
    {"UI", "UpdateWithCTRL", &P::UpdateWithCTRL},
};

// One key of the [Server] section and the TServerEndpoints field it fills; LoadFromIni reads these
// and nothing writes them.
struct TServerKey {
    const char* Name;
    QString TServerEndpoints::*Field;
};
const TServerKey ServerKeys[] = {
    {"ApiURL", &TServerEndpoints::ApiURL},
    {"TwitterApiURL", &TServerEndpoints::TwitterApiURL},
    {"WebURL", &TServerEndpoints::WebURL},
    {"ShortURLPrefix", &TServerEndpoints::ShortURLPrefix},
    {"MakerURL", &TServerEndpoints::MakerURL},
};

// The table strings are Latin-1, so they become QString through fromLatin1.
QString Q(const char* latin1) {
    return QString::fromLatin1(latin1);
}

// Each field keeps its value when its key is missing or unreadable.
void LoadKeys(const TIniFile& ini, TQuorbelPrefs& prefs, std::span<const TKey> keys) {
    for (const TKey& key : keys) {
        const QString section = Q(key.Section);
        const QString name = Q(key.Name);
        // std::visit calls the lambda with the member pointer of whichever type the variant holds.
        std::visit(
            [&](auto member) {
                // Binds to the field itself, so the assignments below change prefs.
                auto& field = prefs.*member;
                using T = std::remove_reference_t<decltype(field)>;
                // if constexpr compiles only the branch for the field's own type; the last branch
                // is the TColor case.
                if constexpr (std::is_same_v<T, QString>)
                    field = ini.ReadString(section, name, field);
                else if constexpr (std::is_same_v<T, int>)
                    field = ini.ReadInteger(section, name, field);
                else if constexpr (std::is_same_v<T, bool>)
                    field = ini.ReadBool(section, name, field);
                else
                    field = ColorFromText(ini.ReadString(section, name, QString())).value_or(field);
            },
            key.Field);
    }
}

void SaveKeys(TIniFile& ini, const TQuorbelPrefs& prefs, std::span<const TKey> keys) {
    for (const TKey& key : keys) {
        const QString section = Q(key.Section);
        const QString name = Q(key.Name);
        // Mirrors LoadKeys; a TColor is stored as the text ColorToText gives.
        std::visit(
            [&](auto member) {
                const auto& field = prefs.*member;
                using T = std::remove_cvref_t<decltype(field)>;
                if constexpr (std::is_same_v<T, QString>)
                    ini.WriteString(section, name, field);
                else if constexpr (std::is_same_v<T, int>)
                    ini.WriteInteger(section, name, field);
                else if constexpr (std::is_same_v<T, bool>)
                    ini.WriteBool(section, name, field);
                else
                    ini.WriteString(section, name, ColorToText(field));
            },
            key.Field);
    }
}

// Older files hold the password in plain text under the key itself; newer
// ones keep it scrambled under the key + "C".
void LoadPassword(const TIniFile& ini, const QString& section, const QString& key,
                  QString& password) {
    // A non-empty plain value wins outright, so a file that still has one is read as plain text
    // even if a scrambled key exists too.
    const QString plain = ini.ReadString(section, key, QString());
    if (!plain.isEmpty()) {
        password = plain;
        return;
    }
    // For key "Password" this reads "PasswordC"; when both keys are empty the password keeps the
    // value it had.
    const QString scrambled = ini.ReadString(section, key + QLatin1Char('C'), QString());
    if (!scrambled.isEmpty())
        password = UnscramblePassword(scrambled);
}

void SavePassword(TIniFile& ini, const QString& section, const QString& key,
                  const QString& password) {
    // The plain key is written empty, so the next LoadPassword skips it and takes the scrambled
    // key; an empty password is scrambled and stored as well.
    ini.WriteString(section, key, QString());
    ini.WriteString(section, key + QLatin1Char('C'), ScramblePassword(password));
}

// Each file is synced to disk on its own: written side by side, the syncs
// overlap instead of queueing. Every file is tried, as one that cannot be
// written must not cost the user the others; every failure is reported,
// in the given order.
void WriteAll(const std::vector<std::function<void()>>& writes) {
    std::vector<std::future<void>> running;
    running.reserve(writes.size());
    for (const auto& write : writes)
        running.push_back(std::async(std::launch::async, write));
    std::vector<TWriteError> failures;
    for (auto& done : running) {
        try {
            // get() waits for that write and rethrows what it threw; only TWriteError is
            // collected, and any other exception leaves the loop at once, while the destructors of
            // the remaining futures still wait for their writes.
            done.get();
        } catch (const TWriteError& error) {
            failures.push_back(error);
        }
    }
    // All failures go out as one TWriteError, in the order of writes.
    if (!failures.empty())
        throw TWriteError(failures);
}

// Key stems of the numbered tab keys; each is used as stem + IndexSuffix(i) in section Tabs.
const QString Tabs = QStringLiteral("Tabs");
const QString PickupLabelKey = QStringLiteral("PickupLabel");
const QString PickupPopupKey = QStringLiteral("PickupPopup");
const QString FavIDLabelKey = QStringLiteral("FavIDLabel");
const QString FavIDPopupKey = QStringLiteral("FavIDPopup");

} // namespace

// Sets the defaults that need a loop: numbered labels, every tab's default visibility and the
// identity tab order (TabIndex[j] = j). LoadFromIni uses these as fallbacks.
TQuorbelPrefs::TQuorbelPrefs(QString iniFileName, QString listBasePath)
    : IniPath(std::move(iniFileName)), ListBase(std::move(listBasePath)) {
    for (int i = 0; i < NumberedTabCount; ++i) {
        // Label text plus NumberSuffix(i), one for each of the NumberedTabCount tabs.
        PickupLabel[i] = QStringLiteral("注目") + NumberSuffix(i);
        FavIDLabel[i] = QStringLiteral("お気に入り") + NumberSuffix(i);
    }
    for (int j = 0; j < TabCount; ++j) {
        TabDisp[j] = DefaultTabDisp(j);
        TabIndex[j] = j;
    }
}

// j must index TabSheetNames. The bare name "TabSheetPickupWord" (18 characters) is shown, while
// that name with anything appended, 19 or more characters, is hidden; "TabSheetFavID" and its 13
// characters work the same way.
bool TQuorbelPrefs::DefaultTabDisp(int j) {
    const QString& name = TabSheetNames[j];
    if (name.startsWith(QLatin1String("TabSheetPickupWord")) && name.size() > 18)
        return false;
    if (name.startsWith(QLatin1String("TabSheetFavID")) && name.size() > 13)
        return false;
    return true;
}

// The NG word list is the list base path plus ".ban".
QString TQuorbelPrefs::NGWordFileName() const {
    return ListBase + QStringLiteral(".ban");
}

// i runs from 0 to NumberedTabCount - 1, as in every loop that calls it.
QString TQuorbelPrefs::PickupFileName(int i) const {
    return ListBase + QStringLiteral(".pic") + IndexSuffix(i);
}

QString TQuorbelPrefs::FavIDFileName(int i) const {
    return ListBase + QStringLiteral(".fav") + IndexSuffix(i);
}

// Each read takes the field's current value as its default, so what a fresh object holds survives
// any missing key. The order of the steps matches SaveToIni.
void TQuorbelPrefs::LoadFromIni() {
    const TIniFile ini(IniPath);
    LoadKeys(ini, *this, AccountKeys);
    LoadPassword(ini, QStringLiteral("Account"), QStringLiteral("Password"), Password);
    LoadKeys(ini, *this, UpdateKeys);
    LoadPassword(ini, QStringLiteral("Proxy"), QStringLiteral("ProxyPass"), ProxyPass);
    LoadKeys(ini, *this, ProxyAndWindowKeys);
    LoadFontFromIni(ini, QStringLiteral("List"), ListFont);
    LoadKeys(ini, *this, ListKeys);

    // The popup flags default to true from their initializers, the labels to the constructor's
    // numbered texts.
    for (int i = 0; i < NumberedTabCount; ++i) {
        PickupLabel[i] = ini.ReadString(Tabs, PickupLabelKey + IndexSuffix(i), PickupLabel[i]);
        PickupPopup[i] = ini.ReadBool(Tabs, PickupPopupKey + IndexSuffix(i), PickupPopup[i]);
    }
    for (int i = 0; i < NumberedTabCount; ++i) {
        FavIDLabel[i] = ini.ReadString(Tabs, FavIDLabelKey + IndexSuffix(i), FavIDLabel[i]);
        FavIDPopup[i] = ini.ReadBool(Tabs, FavIDPopupKey + IndexSuffix(i), FavIDPopup[i]);
    }
    // The list files are read apart from the INI keys; see LoadLists for what a missing file does.
    LoadLists();

    // ReadInteger yields an int that the cast wraps into 0..255, so a stored 256 reads as 0.
    TabPosition =
        static_cast<quint8>(ini.ReadInteger(Tabs, QStringLiteral("TabPosition"), TabPosition));
    LoadKeys(ini, *this, TabKeys);
    for (int j = 0; j < TabCount; ++j) {
        const QString& name = TabSheetNames[j];
        // TabDisp and TabIndex are keyed by the tab sheet's name, not its position, in sections of
        // those names.
        TabDisp[j] = ini.ReadBool(QStringLiteral("TabDisp"), name, TabDisp[j]);
        // The message tab has no use: it is never shown.
        if (j == TabMessage)
            TabDisp[j] = false;
        TabIndex[j] = ini.ReadInteger(QStringLiteral("TabIndex"), name, TabIndex[j]);
    }

    LoadKeys(ini, *this, RemainingKeys);
    // Read from [Secret] but never written by SaveToIni.
    Zedadi = ini.ReadBool(QStringLiteral("Secret"), QStringLiteral("Zedadi"), Zedadi);

    for (const TServerKey& key : ServerKeys) {
        QString& field = Server.*key.Field;
        // Each server field keeps its default when its [Server] key is absent.
        field = ini.ReadString(QStringLiteral("Server"), Q(key.Name), field);
    }
}

void TQuorbelPrefs::SaveToIni() {
    // The keys are set on ini in the same order as LoadFromIni; UpdateFile, run below among the
    // concurrent writes, is what puts them to the file.
    TIniFile ini(IniPath, true);
    SaveKeys(ini, *this, AccountKeys);
    SavePassword(ini, QStringLiteral("Account"), QStringLiteral("Password"), Password);
    SaveKeys(ini, *this, UpdateKeys);
    SavePassword(ini, QStringLiteral("Proxy"), QStringLiteral("ProxyPass"), ProxyPass);
    SaveKeys(ini, *this, ProxyAndWindowKeys);
    SaveFontToIni(ini, QStringLiteral("List"), ListFont);
    SaveKeys(ini, *this, ListKeys);
    // Only SaveToIni writes the labels and popup flags; SaveLists leaves them alone.
    for (int i = 0; i < NumberedTabCount; ++i) {
        ini.WriteString(Tabs, PickupLabelKey + IndexSuffix(i), PickupLabel[i]);
        ini.WriteBool(Tabs, PickupPopupKey + IndexSuffix(i), PickupPopup[i]);
    }
    for (int i = 0; i < NumberedTabCount; ++i) {
        ini.WriteString(Tabs, FavIDLabelKey + IndexSuffix(i), FavIDLabel[i]);
        ini.WriteBool(Tabs, FavIDPopupKey + IndexSuffix(i), FavIDPopup[i]);
    }
    ini.WriteInteger(Tabs, QStringLiteral("TabPosition"), TabPosition);
    SaveKeys(ini, *this, TabKeys);
    for (int j = 0; j < TabCount; ++j) {
        ini.WriteBool(QStringLiteral("TabDisp"), TabSheetNames[j], TabDisp[j]);
        ini.WriteInteger(QStringLiteral("TabIndex"), TabSheetNames[j], TabIndex[j]);
    }
    SaveKeys(ini, *this, RemainingKeys);

    // The settings file comes first, so WriteAll reports its failure ahead of the lists'. ini is
    // captured by reference, which holds because WriteAll waits for every write before returning.
    std::vector<std::function<void()>> writes{[&ini] { ini.UpdateFile(); }};
    AddListWrites(writes);
    WriteAll(writes);
}

// A missing file leaves the list as it is. A file that exists but cannot be opened gives an empty
// list, since ReadListFile returns {} then.
void TQuorbelPrefs::LoadLists() {
    const auto load = [](const QString& path, QStringList& list) {
        if (QFileInfo::exists(path))
            list = ReadListFile(path);
    };
    load(NGWordFileName(), NGWords);
    for (int i = 0; i < NumberedTabCount; ++i) {
        load(PickupFileName(i), PickupWords[i]);
        load(FavIDFileName(i), FavIDs[i]);
    }
}

// Writes only the list files; the settings file is not touched.
void TQuorbelPrefs::SaveLists() const {
    std::vector<std::function<void()>> writes;
    AddListWrites(writes);
    WriteAll(writes);
}

void TQuorbelPrefs::AddListWrites(std::vector<std::function<void()>>& writes) const {
    // Each closure holds its own path but refers to the list in place, so the closures must run
    // while this object is alive and unchanged, as WriteAll does before returning.
    const auto add = [&writes](QString path, const QStringList& list) {
        writes.push_back([path = std::move(path), &list] { WriteListFile(path, list); });
    };
    // The writes go in this order, the NG words and then every pickup list and every favourite
    // list: 1 + 2 × NumberedTabCount files.
    add(NGWordFileName(), NGWords);
    for (int i = 0; i < NumberedTabCount; ++i)
        add(PickupFileName(i), PickupWords[i]);
    for (int i = 0; i < NumberedTabCount; ++i)
        add(FavIDFileName(i), FavIDs[i]);
}

void TQuorbelPrefs::LoadFormPlacement(TFormPlacement& placement, const QString& section) const {
    const TIniFile ini(IniPath);
    // Top and Left are set only when their key exists, so an absent key stays nullopt instead of
    // becoming 0; field.value_or(0) is then only the fallback for an unreadable value.
    const auto readOptional = [&](const QString& key, std::optional<int>& field) {
        if (ini.ValueExists(section, key))
            field = ini.ReadInteger(section, key, field.value_or(0));
    };
    readOptional(QStringLiteral("Top"), placement.Top);
    readOptional(QStringLiteral("Left"), placement.Left);
    placement.Width = ini.ReadInteger(section, QStringLiteral("Width"), placement.Width);
    placement.Height = ini.ReadInteger(section, QStringLiteral("Height"), placement.Height);
    placement.WinState = ini.ReadInteger(section, QStringLiteral("WinState"), placement.WinState);
}

void TQuorbelPrefs::SaveFormPlacement(const TFormPlacement& placement,
                                      const QString& section) const {
    // Written at once through UpdateFile, not through WriteAll.
    TIniFile ini(IniPath, true);
    ini.WriteInteger(section, QStringLiteral("WinState"), placement.WinState);
    // A minimised or maximised window keeps the bounds of its last normal save.
    if (placement.WinState == TFormPlacement::Normal) {
        // An unset Top or Left leaves its stored key as it was.
        if (placement.Top)
            ini.WriteInteger(section, QStringLiteral("Top"), *placement.Top);
        if (placement.Left)
            ini.WriteInteger(section, QStringLiteral("Left"), *placement.Left);
        ini.WriteInteger(section, QStringLiteral("Width"), placement.Width);
        ini.WriteInteger(section, QStringLiteral("Height"), placement.Height);
    }
    ini.UpdateFile();
}

// Each read opens the file anew, so it sees the file as it is now, not as the last LoadFromIni
// read it.
bool TQuorbelPrefs::ReadIniBool(const QString& section, const QString& key, bool def) const {
    return TIniFile(IniPath).ReadBool(section, key, def);
}

int TQuorbelPrefs::ReadIniInt(const QString& section, const QString& key, int def) const {
    return TIniFile(IniPath).ReadInteger(section, key, def);
}

QString TQuorbelPrefs::ReadIniString(const QString& section, const QString& key,
                                     const QString& def) const {
    return TIniFile(IniPath).ReadString(section, key, def);
}

// Each write call rewrites the file through UpdateFile, so a run of such calls rewrites it once
// per key.
void TQuorbelPrefs::WriteIniBool(const QString& section, const QString& key, bool value) const {
    TIniFile ini(IniPath, true);
    ini.WriteBool(section, key, value);
    ini.UpdateFile();
}

void TQuorbelPrefs::WriteIniInt(const QString& section, const QString& key, int value) const {
    TIniFile ini(IniPath, true);
    ini.WriteInteger(section, key, value);
    ini.UpdateFile();
}

void TQuorbelPrefs::WriteIniString(const QString& section, const QString& key,
                                   const QString& value) const {
    TIniFile ini(IniPath, true);
    ini.WriteString(section, key, value);
    ini.UpdateFile();
}
