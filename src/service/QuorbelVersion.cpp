/*
 * Downloads ver.dat from the maker's address as a side request and keeps its text, stripped of
 * surrounding blanks, as Version. An HTTP failure reports Error and leaves Version unchanged.
 */
#include "QuorbelVersion.h"

#include <algorithm>

namespace {
bool IsBlankOrControl(char c) {
    return static_cast<unsigned char>(c) <= 32;
}
} // namespace

// Bytes up to 32 count as blank. For example, "  1.2\r\n" gives "1.2", while an empty or all-blank
// file leaves first not before last and gives an empty string.
QString TQuorbelVersion::VersionFromFile(const QByteArray& content) {
    const auto first = std::find_if_not(content.begin(), content.end(), IsBlankOrControl);
    const auto last = std::find_if_not(content.rbegin(), content.rend(), IsBlankOrControl).base();
    return first < last ? QString::fromUtf8(first, last - first) : QString();
}

void TQuorbelVersion::Execute() {
    const THttpClient client = MakeClient({.SideRequest = true});
    QByteArray content;
    try {
        content = client.Get(Prefs.MakerURL.toUtf8() + "/quorbel/ver.dat").Body;
    } catch (const THttpError&) {
        NotifyResult(TOutcome::Error);
        return;
    }
    Version = VersionFromFile(content);
    NotifyResult(TOutcome::Done);
}
