/*
 * Draws the program's pictures in code with QPainter. Each drawing is a function on a small design
 * grid, and Render scales it into an image of the asked size and pixel ratio. TDrawnIconEngine
 * wraps a drawing as a QIcon that renders each size only when asked. Shape helpers such as the
 * tile, letter, balloon, envelope, heart and cross are shared by the status, tab, message-box and
 * badge pictures. The program icon is decoded from PNG resources through ImageFromBytes, and its
 * badged variants redraw it at the side asked for.
 */
#include "Pictures.h"

#include <array>
#include <functional>
#include <iterator>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "ImageType.h"

namespace {

using TDraw = std::function<void(QPainter&)>;

// Draws on a design grid of grid x grid units into a size x size picture of
// size x pixelRatio device pixels.
QImage Render(int size, qreal grid, const TDraw& draw, qreal pixelRatio = 1) {
    // For example, size 16 at ratio 1.5 gives a 24 by 24 image, whose ratio makes it 16 logical
    // pixels.
    const int pixels = qRound(size * pixelRatio);
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    // The image starts uninitialised, so it is cleared to transparent before drawing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The painter already works in logical units because of the image's ratio, so only
    // grid-to-size scaling is needed. For example, size 16 on grid 32 scales by 0.5.
    painter.scale(size / grid, size / grid);
    draw(painter);
    return image;
}

// Renders each size when it is first asked for, so making the icons costs
// nothing at start-up.
class TDrawnIconEngine final : public QIconEngine {
public:
    // sizes: those the picture is made for; none for a drawing good at any
    // size. Each size rendered is kept, except for a picture made for its
    // sizes: the window system takes those once, and the largest alone is
    // 64 KB.
    TDrawnIconEngine(qreal grid, TDraw draw, QList<QSize> sizes = {})
        : Grid(grid), Draw(std::move(draw)), Sizes(std::move(sizes)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // One picture pixel per device pixel, not a logical-size picture magnified.
        const QPaintDevice* device = painter->device();
        // The application's ratio is used when the painter has no device.
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        // For example, a 16 by 16 rect at ratio 2 asks for a 32 by 32 pixmap and draws it into the
        // 16 logical pixels.
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        // A non-square request uses its shorter side, and at least 1, so a zero size still
        // renders.
        const int side = qMax(1, qMin(size.width(), size.height()));
        QPixmap rendered = Cache.value(side);
        if (rendered.isNull()) {
            // Rendered at ratio 1, so side is counted in device pixels.
            rendered = QPixmap::fromImage(Render(side, Grid, Draw));
            // Only drawings good at any size are cached; pictures made for their sizes are
            // rendered anew each time they are asked for.
            if (Sizes.isEmpty())
                Cache.insert(side, rendered);
        }
        if (mode != QIcon::Disabled)
            return rendered;
        // The disabled look is a copy at 40% opacity. It is made on each call and not cached.
        QPixmap faded(rendered.size());
        faded.fill(Qt::transparent);
        QPainter painter(&faded);
        painter.setOpacity(0.4);
        painter.drawPixmap(0, 0, rendered);
        return faded;
    }

    // The drawing fits any size, so the size asked for is the size given.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    // Empty for drawings good at any size, so QIcon reports no fixed sizes for them.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return Sizes; }
    // The clone shares the grid, drawing and sizes but starts with an empty cache.
    QIconEngine* clone() const override { return new TDrawnIconEngine(Grid, Draw, Sizes); }

private:
    qreal Grid;
    TDraw Draw;
    QList<QSize> Sizes;
    QHash<int, QPixmap> Cache;
};

QIcon RenderIcon(qreal grid, TDraw draw, QList<QSize> sizes = {}) {
    return QIcon(new TDrawnIconEngine(grid, std::move(draw), std::move(sizes)));
}

void Tile(QPainter& p, const QColor& fill) {
    p.setPen(QPen(fill.darker(140), 1));
    p.setBrush(fill);
    // The half-unit offset centres the one-unit outline on grid cells, so it stays sharp at one
    // unit per pixel.
    p.drawRoundedRect(QRectF(0.5, 0.5, 12, 12), 2, 2);
}

// A letter N filling the rectangle: two stems and the diagonal.
void LetterN(QPainter& p, const QRectF& r, const QColor& color) {
    // Each stem is 30% of the width. The polygon joins the top of the left stem to the bottom of
    // the right one as the diagonal.
    const qreal stem = r.width() * 0.3;
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawRect(QRectF(r.left(), r.top(), stem, r.height()));
    p.drawRect(QRectF(r.right() - stem, r.top(), stem, r.height()));
    p.drawPolygon(QPolygonF{r.topLeft(), QPointF(r.left() + stem, r.top()), r.bottomRight(),
                            QPointF(r.right() - stem, r.bottom())});
}

// An exclamation mark: a bar and a dot.
void Exclamation(QPainter& p, const QRectF& r, const QColor& color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    const qreal dot = r.width();
    // The bar stops 1.6 dot-widths above the bottom. For a rect 2.5 wide and 8 tall, the bar is 4
    // tall and the dot 2.5, leaving a gap of 1.5.
    p.drawRect(QRectF(r.left(), r.top(), r.width(), r.height() - dot * 1.6));
    p.drawRect(QRectF(r.left(), r.bottom() - dot, r.width(), dot));
}

void Balloon(QPainter& p, const QRectF& body, const QColor& fill, const QColor& line) {
    QPainterPath path;
    path.addEllipse(body);
    // The tail leaves the ellipse 30% in from the left and 15% above its bottom, and its point
    // lies 2.5 units below the ellipse. The union gives one outline with no seam.
    const QPointF base(body.left() + body.width() * 0.3, body.bottom() - body.height() * 0.15);
    QPainterPath tail;
    tail.addPolygon(QPolygonF{base, QPointF(base.x() - body.width() * 0.12, body.bottom() + 2.5),
                              QPointF(base.x() + body.width() * 0.3, base.y())});
    // A transparent line colour means no outline at all.
    p.setPen(line == Qt::transparent ? QPen(Qt::NoPen) : QPen(line, 1));
    p.setBrush(fill);
    p.drawPath(path.united(tail));
}

void Envelope(QPainter& p, const QRectF& r, const QColor& paper, const QColor& line) {
    p.setPen(QPen(line, 1));
    p.setBrush(paper);
    p.drawRect(r);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(
        QPolygonF{r.topLeft(), QPointF(r.center().x(), r.top() + r.height() * 0.6), r.topRight()});
}

QPainterPath Heart(const QRectF& r) {
    const auto at = [&r](qreal x, qreal y) {
        return QPointF(r.left() + r.width() * x, r.top() + r.height() * y);
    };
    // Four cubic curves run from the bottom point over both lobes and back, mirrored about the
    // middle of r.
    QPainterPath path(at(0.5, 0.95));
    path.cubicTo(at(0.08, 0.62), at(0.0, 0.3), at(0.16, 0.14));
    path.cubicTo(at(0.3, 0.0), at(0.46, 0.08), at(0.5, 0.24));
    path.cubicTo(at(0.54, 0.08), at(0.7, 0.0), at(0.84, 0.14));
    path.cubicTo(at(1.0, 0.3), at(0.92, 0.62), at(0.5, 0.95));
    return path;
}

void Cross(QPainter& p, const QRectF& r, const QColor& color, qreal width) {
    // Round caps soften the ends of both strokes.
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

// StatusPictures returns these six in this order.
const std::array<TDraw, 6> StatusDrawings{
    [](QPainter& p) {
        Tile(p, QColor(0xD3, 0x2F, 0x2F));
        LetterN(p, QRectF(3, 3, 7, 7), Qt::white);
    },
    [](QPainter& p) {
        Tile(p, QColor(0x1E, 0x63, 0xC8));
        Exclamation(p, QRectF(5.25, 2.5, 2.5, 8), Qt::white);
    },
    [](QPainter& p) {
        Tile(p, QColor(0x00, 0x89, 0x7B));
        Balloon(p, QRectF(2, 2.5, 9, 6), Qt::white, Qt::transparent);
    },
    [](QPainter& p) {
        Tile(p, QColor(0xF0, 0x8A, 0x00));
        Envelope(p, QRectF(2.5, 3.5, 8, 6), Qt::white, QColor(0xB0, 0x5A, 0x00));
    },
    [](QPainter& p) { Cross(p, QRectF(2.5, 2.5, 8, 8), QColor(0xE0, 0x10, 0x10), 2.2); },
    [](QPainter& p) {
        p.setPen(QPen(QColor(0xC2, 0x18, 0x5B), 0.8));
        p.setBrush(QColor(0xF4, 0x7A, 0xB0));
        p.drawPath(Heart(QRectF(0.5, 1, 12, 11.5)));
    },
};

// Tab pictures on a 16-unit grid.
const std::array<TDraw, TabPictureCount> TabDrawings{
    [](QPainter& p) {
        p.setPen(QPen(QColor(0x24, 0x57, 0xA0), 1));
        p.setBrush(QColor(0x3C, 0x7D, 0xD9));
        QPainterPath path;
        path.addRoundedRect(QRectF(1.5, 2.5, 13, 9), 3, 3);
        QPainterPath tail;
        tail.addPolygon(QPolygonF{QPointF(4, 10.5), QPointF(3.5, 14.5), QPointF(8.5, 10.5)});
        p.drawPath(path.united(tail));
    },
    [](QPainter& p) {
        Envelope(p, QRectF(1.5, 3.5, 13, 9), QColor(0x66, 0xBB, 0x6A), QColor(0x1B, 0x5E, 0x20));
    },
    [](QPainter& p) {
        Balloon(p, QRectF(1.5, 1.5, 13, 10), QColor(0xFF, 0xD5, 0x4F), QColor(0xB8, 0x8A, 0x00));
    },
    [](QPainter& p) {
        p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7, 8.5), QPointF(3, 14.5));
        p.setPen(QPen(QColor(0xE6, 0x51, 0x00), 1));
        p.setBrush(QColor(0xFF, 0x98, 0x00));
        p.drawEllipse(QPointF(9.5, 5.5), 4, 4);
    },
    [](QPainter& p) {
        p.setPen(QPen(QColor(0xB7, 0x1C, 0x1C), 1));
        p.setBrush(QColor(0xE5, 0x39, 0x35));
        p.drawPath(Heart(QRectF(1, 1.5, 14, 13.5)));
    },
    [](QPainter& p) {
        p.setPen(QPen(QColor(0x1E, 0x63, 0xC8), 2));
        p.setBrush(QColor(0xE3, 0xF0, 0xFF));
        p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
        p.setPen(QPen(QColor(0x1E, 0x63, 0xC8), 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 10), QPointF(14, 14));
    },
};

// An exclamation sign in the strip right of x = 12, where the squeezed tab drawing leaves room.
// The white outline sets it off from the drawing.
void NewsBadge(QPainter& p) {
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(QColor(0xE0, 0x10, 0x10));
    p.drawRect(QRectF(12, 0.5, 3.5, 9.5));
    p.drawRect(QRectF(12, 11.5, 3.5, 3.5));
}

// The program icon: the PNG sizes rendered from the icon of the menu at build
// time, each decoded when first asked for (a size in between is drawn from the
// next larger one). Read by the PNG decoder alone: a picture file handed to
// QIcon would load every image-format plug-in at start-up.
QIcon ProgramPicture() {
    // Keyed by the file's base name as a number, so "32.png" goes under 32. A QMap keeps the keys
    // ascending.
    QMap<int, QString> files; // by side
    QDirIterator entries(QStringLiteral(":/pictures/program"), QDir::Files);
    while (entries.hasNext()) {
        const QFileInfo file(entries.next());
        files.insert(file.baseName().toInt(), file.filePath());
    }
    QList<QSize> sizes;
    for (const int side : files.keys())
        sizes.append(QSize(side, side));
    return RenderIcon(
        16,
        [files](QPainter& p) {
            if (files.isEmpty())
                return;
            // Takes the smallest file at least as wide as the picture being drawn, falling back to
            // the largest. With 16, 32 and 48, a 24-pixel request draws the 32 scaled down.
            auto source = files.lowerBound(p.device()->width());
            if (source == files.cend())
                source = std::prev(files.cend());
            QFile file(source.value());
            if (!file.open(QIODevice::ReadOnly))
                return;
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            // The image fills the 16-unit grid, and Render scales that to the side asked for.
            p.drawImage(QRectF(0, 0, 16, 16), ImageFromBytes(file.readAll()));
        },
        sizes);
}

// A message box's picture on a 32-unit grid: a disc with a white sign on it.
void MessageDisc(QPainter& p, const QColor& fill) {
    // The gradient's centre lies up and left of the disc's centre, which lightens that side.
    QRadialGradient shade(QPointF(12, 10), 22);
    shade.setColorAt(0, fill.lighter(130));
    shade.setColorAt(1, fill);
    p.setPen(QPen(fill.darker(150), 1));
    p.setBrush(shade);
    // A radius of 14.5 plus half the one-unit pen reaches 15, inside the 32-unit grid.
    p.drawEllipse(QPointF(16, 16), 14.5, 14.5);
}

} // namespace

QImage QuestionPicture(int size, qreal pixelRatio) {
    return Render(
        size, 32,
        [](QPainter& p) {
            MessageDisc(p, QColor(0x1E, 0x63, 0xC8));
            p.setPen(QPen(Qt::white, 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            // The hook is stroked with round ends, then the dot below is filled without a pen.
            QPainterPath hook(QPointF(11, 12.5));
            hook.cubicTo(QPointF(11, 5.5), QPointF(21.5, 5.5), QPointF(21, 12));
            hook.cubicTo(QPointF(20.5, 16), QPointF(16, 15.5), QPointF(16, 20));
            p.drawPath(hook);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(16, 25), 2.2, 2.2);
        },
        pixelRatio);
}

QImage ErrorPicture(int size, qreal pixelRatio) {
    return Render(
        size, 32,
        [](QPainter& p) {
            MessageDisc(p, QColor(0xD3, 0x2F, 0x2F));
            Cross(p, QRectF(10.5, 10.5, 11, 11), Qt::white, 3.6);
        },
        pixelRatio);
}

QList<QImage> StatusPictures(qreal pixelRatio) {
    QList<QImage> pictures;
    // Each drawing uses RowPictureSize as both size and grid, so one unit is one logical pixel.
    for (const TDraw& draw : StatusDrawings)
        pictures.append(Render(RowPictureSize, RowPictureSize, draw, pixelRatio));
    return pictures;
}

QImage HitMarkPicture(qreal pixelRatio) {
    return Render(
        RowPictureSize, RowPictureSize,
        [](QPainter& p) { Exclamation(p, QRectF(5, 1, 3, 11), QColor(0x9B, 0x00, 0x00)); },
        pixelRatio);
}

QList<QIcon> TabPictures() {
    QList<QIcon> pictures;
    for (const TDraw& draw : TabDrawings)
        pictures.append(RenderIcon(TabPictureSize, draw));
    // Badged copies follow the plain ones, so picture i's badged copy is at i + TabPictureCount.
    for (const TDraw& draw : TabDrawings) {
        pictures.append(RenderIcon(TabPictureSize, [draw](QPainter& p) {
            p.save();
            // The drawing is squeezed to 12 of the grid's width, with its height unchanged. The
            // restore keeps the badge from being squeezed too.
            p.scale(12.0 / TabPictureSize, 1);
            draw(p);
            p.restore();
            NewsBadge(p);
        }));
    }
    return pictures;
}

QList<QIcon> ProgramIcons() {
    const QIcon program = ProgramPicture();
    // A badge over the picture taken at the side asked for, not a small one magnified.
    const auto badged = [&program](TDraw badge) {
        return RenderIcon(16, [program, badge](QPainter& p) {
            // The engine renders at ratio 1, so the device width is the side in pixels. The
            // program picture is taken at exactly that side.
            const int side = p.device()->width();
            p.drawPixmap(QRectF(0, 0, 16, 16), program.pixmap(QSize(side, side), 1.0),
                         QRectF(0, 0, side, side));
            badge(p);
        });
    };
    // The order is the plain program picture, then the N badge, then the envelope badge.
    return {
        program,
        badged([](QPainter& p) {
            p.setPen(QPen(Qt::white, 0.8));
            p.setBrush(QColor(0xE0, 0x10, 0x10));
            p.drawEllipse(QPointF(11.5, 11.5), 4.2, 4.2);
            LetterN(p, QRectF(9.6, 9.6, 3.8, 3.8), Qt::white);
        }),
        badged([](QPainter& p) {
            Envelope(p, QRectF(8.5, 9.5, 7, 5.5), QColor(0xFF, 0xB3, 0x00),
                     QColor(0x8A, 0x4B, 0x00));
        }),
    };
}

QIcon OverflowPicture(Qt::Orientation bar) {
    return RenderIcon(16, [bar](QPainter& p) {
        // With the translate and the quarter turn, a point (x, y) lands at (16 − y, x); for
        // example, (4, 4.5) goes to (11.5, 4).
        if (bar == Qt::Vertical) {
            // Pointing down: the same drawing turned a quarter.
            p.translate(16, 0);
            p.rotate(90);
        }
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Two chevrons 3.5 units wide, starting at x 4 and 8.5.
        for (const qreal x : {4.0, 8.5})
            p.drawPolyline(QPolygonF{QPointF(x, 4.5), QPointF(x + 3.5, 8), QPointF(x, 11.5)});
    });
}
