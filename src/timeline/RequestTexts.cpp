/*
 * Maps a worker's outcome to a request kind's status-bar text, and defines the texts for posting,
 * liking, deleting and version checks, along with the refusal text and the two confirmation
 * questions.
 */
#include "RequestTexts.h"

#include "Worker.h"

std::optional<QString> TRequestTexts::ForOutcome(TOutcome outcome) const {
    switch (outcome) {
    case TOutcome::Done:
        return Done;
    case TOutcome::Error:
        return Error;
    case TOutcome::ApiLimit:
        // An empty ApiLimit gives no text, so the panel keeps what it shows. VersionRequestTexts
        // gives only three texts, so it is such a kind.
        return ApiLimit.isEmpty() ? std::nullopt : std::optional(ApiLimit);
    // Any other outcome also leaves the panel unchanged.
    default:
        return std::nullopt;
    }
}

const TRequestTexts PostRequestTexts{
    QStringLiteral("ステータス送信中..."), QStringLiteral("ステータス送信終了"),
    QStringLiteral("ステータス送信エラー"), QStringLiteral("ステータス送信エラー(API制限)")};

const TRequestTexts FavoriteRequestTexts{
    QStringLiteral("イイネ! 追加中..."), QStringLiteral("イイネ! 追加終了"),
    QStringLiteral("イイネ! 追加エラー"), QStringLiteral("イイネ! 追加エラー(API制限)")};

const TRequestTexts DestroyRequestTexts{
    QStringLiteral("Status削除中..."), QStringLiteral("Status削除終了"),
    QStringLiteral("Status削除エラー"), QStringLiteral("Status削除エラー(API制限)")};

// ApiLimit is left out here and so stays empty.
const TRequestTexts VersionRequestTexts{QStringLiteral("バージョン確認中..."),
                                        QStringLiteral("バージョン確認終了"),
                                        QStringLiteral("バージョン確認エラー")};

const QString UnhandledStatusText = QStringLiteral("このステータスは扱えません（IDが不正です）");

const TQuestion AddFavoriteQuestion{QStringLiteral("本当にイイネ! に追加して良いですか？"),
                                    QStringLiteral("イイネ! に追加")};

const TQuestion DestroyQuestion{QStringLiteral("本当に削除して良いですか？"),
                                QStringLiteral("Statusの削除")};
