/*
 * Builds the account page: a group with the user name and password fields and the show-user-name
 * check box, a three-line notice, and a label styled as a link. TFormPrefs fills the label with
 * the server's web address, filters the label's events, and opens the address on a double-click or
 * Enter.
 */
#include "AccountPage.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

TAccountPage::TAccountPage(TCheckBoxes& checks)
    : EditUsername(MakeEdit(QStringLiteral("EditUsername"))),
      EditPassword(MakeEdit(QStringLiteral("EditPassword"), true)), LabelTwitterURL(new QLabel) {
    auto* account = new QGroupBox(QStringLiteral("アカウント"));
    auto* form = new QFormLayout(account);
    form->addRow(QStringLiteral("ユーザ名："), EditUsername);
    form->addRow(QStringLiteral("パスワード："), EditPassword);
    // TFormPrefs later looks this box up in checks by this object name.
    form->addRow(MakeCheck(checks, QStringLiteral("CheckBoxShowUsername")));

    QLabel* labelNotice = MakeNote(
        QStringList{QStringLiteral("QuorbelはマイクロブログサービスWassr用クライアントです。"),
                    QStringLiteral("Quorbelを使うためにはWassrのアカウントが必要です。"),
                    QStringLiteral("以下のURLをダブルクリックして、アカウントを取得してください。")}
            .join(QLatin1Char('\n')));
    labelNotice->setObjectName(QStringLiteral("LabelNotice"));
    // Three sentences on three lines: wrapping would strand their last characters.
    labelNotice->setWordWrap(false);
    LabelTwitterURL->setObjectName(QStringLiteral("LabelTwitterURL"));
    // Bold, underlined, blue text and a pointing cursor make a plain label look like a link; the
    // dialog's event filter does the opening.
    QFont linkFont = LabelTwitterURL->font();
    linkFont.setBold(true);
    linkFont.setUnderline(true);
    LabelTwitterURL->setFont(linkFont);
    QPalette linkPalette = LabelTwitterURL->palette();
    linkPalette.setColor(QPalette::WindowText, Qt::blue);
    LabelTwitterURL->setPalette(linkPalette);
    LabelTwitterURL->setCursor(Qt::PointingHandCursor);
    // Reached with Tab and opened with Enter, as a double-click opens it.
    LabelTwitterURL->setFocusPolicy(Qt::StrongFocus);
    // The description tells a screen reader that Enter opens the address.
    LabelTwitterURL->setAccessibleDescription(QStringLiteral("Enterキーで開きます"));
    LayOutPage(this, QStringLiteral("TabSheetTwitter"), {account, labelNotice, LabelTwitterURL});
}
