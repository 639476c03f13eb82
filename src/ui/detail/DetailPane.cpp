/*
 * Shows one list row in detail. The author's icon sits in a fixed-width column on the left. To its
 * right, a grid holds the name and date on top and the message text below. ShowRow fills these
 * from a TListRow, and Clear empties them. Context-menu requests from the name and text, and link
 * clicks in the text, are passed on as the pane's own signals. User links become addresses under
 * Prefs.Server.WebURL.
 */
#include "DetailPane.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "DateText.h"
#include "DrawnLineEdit.h"
#include "IconView.h"
#include "QuorbelPrefs.h"
#include "RichEditText.h"

namespace {

// Width of the icon column; the icon is pinned to its top-left corner, IconTop pixels down.
constexpr int IconPanelWidth = 65;
constexpr int IconTop = 4;
constexpr int NamePixelSize = 15;
constexpr int MinimumHeight = 56;
constexpr int NameDateGap = 4; // a cut name never runs into the date

} // namespace

// WebBrowserIcon is a child of PanelIcon, so SetIconVisible hides the icon together with its
// column.
TDetailPane::TDetailPane(const TQuorbelPrefs& prefs, QWidget* parent)
    : QWidget(parent), Prefs(prefs), PanelIcon(new QWidget(this)),
      WebBrowserIcon(new TIconView(prefs, PanelIcon)), EditName(new TDrawnLineEdit(this)),
      LabelDateTime(new QLabel(this)), RichEditText(new TRichEditText(this)) {
    setObjectName(QStringLiteral("PanelDetail"));
    PanelIcon->setObjectName(QStringLiteral("PanelIcon"));
    PanelIcon->setFixedWidth(IconPanelWidth);
    auto* icon = new QVBoxLayout(PanelIcon);
    icon->setContentsMargins(0, IconTop, 0, 0);
    icon->addWidget(WebBrowserIcon, 0, Qt::AlignLeft | Qt::AlignTop);
    icon->addStretch();
    // The stored height wins over what the controls would like: the splitter
    // stops here, and a lower pane shrinks the icon.
    setMinimumHeight(MinimumHeight);

    EditName->setObjectName(QStringLiteral("EditName"));
    EditName->setAccessibleName(QStringLiteral("ユーザ"));
    RichEditText->setAccessibleName(QStringLiteral("ヒトコト"));
    EditName->setFrame(false);
    QFont bold = EditName->font();
    bold.setBold(true);
    bold.setPixelSize(NamePixelSize);
    EditName->setFont(bold);
    LabelDateTime->setObjectName(QStringLiteral("LabelDateTime"));
    LabelDateTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The name and text both take the button colour as their background. Their menus are custom,
    // so right-clicks reach ContextMenuRequested instead of the controls' own menus.
    for (QWidget* face : {static_cast<QWidget*>(EditName), static_cast<QWidget*>(RichEditText)}) {
        QPalette colors = face->palette();
        colors.setColor(QPalette::Base, colors.color(QPalette::Button));
        face->setPalette(colors);
        face->setContextMenuPolicy(Qt::CustomContextMenu);
    }
    connect(EditName, &QWidget::customContextMenuRequested, this,
            [this](QPoint pos) { emit ContextMenuRequested(EditName->mapToGlobal(pos)); });
    // The text control reports positions relative to its viewport, so they are mapped from there;
    // the name has no viewport and maps from itself.
    connect(RichEditText, &QWidget::customContextMenuRequested, this, [this](QPoint pos) {
        emit ContextMenuRequested(RichEditText->viewport()->mapToGlobal(pos));
    });
    connect(RichEditText, &TRichEditText::UrlOpened, this, &TDetailPane::OpenUrl);
    connect(RichEditText, &TRichEditText::UserOpened, this, [this](const QString& userId) {
        // A userId of "abc" opens WebURL followed by "/user/abc".
        emit OpenUrl(Prefs.Server.WebURL + QStringLiteral("/user/") + userId);
    });

    auto* status = new QGridLayout;
    status->setContentsMargins(2, 4, 4, 0);
    status->setSpacing(0);
    status->setHorizontalSpacing(NameDateGap);
    // The name and date share the first row, and the text spans both columns on the second.
    status->addWidget(EditName, 0, 0);
    status->addWidget(LabelDateTime, 0, 1);
    status->addWidget(RichEditText, 1, 0, 1, 2);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(PanelIcon);
    // Stretch 1 gives the text side all the width the fixed icon column leaves over.
    layout->addLayout(status, 1);
}

void TDetailPane::ShowRow(const TListRow& row) {
    // Caption and text are set first, so a row without an item still shows them.
    EditName->SetSourceText(row.Caption);
    RichEditText->SetText(row.Text);
    const TQuorbelItem* item = row.Item;
    // A row without an item clears the icon and returns at once.
    if (!item) {
        WebBrowserIcon->Clear();
        return;
    }
    // A screen name replaces the caption with "name / id", e.g. "abc / 12".
    if (!item->ScreenName.isEmpty())
        EditName->SetSourceText(item->ScreenName + QStringLiteral(" / ") + item->UserID);
    // A time the calendar cannot show hides the label instead.
    const QString date = LocaleDateTimeText(item->Date);
    LabelDateTime->setText(date);
    LabelDateTime->setVisible(!date.isEmpty());
    // Without an address there is no picture: the previous author's face
    // would read as this author's.
    if (!Prefs.VisibleIcon)
        return;
    if (item->ProfileImageURL.isEmpty())
        WebBrowserIcon->Clear();
    else
        WebBrowserIcon->Load(item->ProfileImageURL);
}

void TDetailPane::Clear() {
    EditName->SetSourceText({});
    // Clears the date text and leaves the label's visibility as ShowRow last set it.
    LabelDateTime->clear();
    RichEditText->SetText({});
    WebBrowserIcon->Clear();
}

void TDetailPane::SetIconVisible(bool visible) {
    PanelIcon->setVisible(visible);
}

void TDetailPane::SetFontFace(const QString& face) {
    // Only the family changes; bold, the name's pixel size and the other font settings stay.
    for (QWidget* control : {static_cast<QWidget*>(EditName), static_cast<QWidget*>(LabelDateTime),
                             static_cast<QWidget*>(RichEditText)}) {
        QFont font = control->font();
        font.setFamily(face);
        control->setFont(font);
    }
}
