#include "app/forms.h"
#include "pages/questionpage.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

// What a page really draws, at whatever scale the test is run with
// (QT_SCALE_FACTOR): the picture in its box, the option buttons on its margin.
class TestRendering : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void pictureFillsItsBox_data() { pages(); }
    void pictureFillsItsBox();
    void optionIndicatorsStayInTheirSquares_data() { pages(); }
    void optionIndicatorsStayInTheirSquares();

private:
    // A question page as drawn, beside the bitmap it should show.
    struct Drawn
    {
        QImage shown; // device pixels
        qreal scale = 1;
        const QuestionPage *window = nullptr;
        QRect box; // Picture1, in logical pixels
        QImage picture;
    };

    static void pages();
    Drawn renderPage(int page);

    std::optional<Forms> m_forms;
};

void TestRendering::init() { m_forms.emplace(); }

void TestRendering::cleanup() { m_forms.reset(); }

void TestRendering::pages()
{
    QTest::addColumn<int>("page");
    for (int page = 1; page <= 10; ++page)
        QTest::addRow("page %d", page) << page;
}

TestRendering::Drawn TestRendering::renderPage(int page)
{
    QuestionPage &window = m_forms->page(formName(page));
    window.showForm();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    Drawn drawn;
    drawn.shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    drawn.scale = drawn.shown.devicePixelRatio();
    drawn.window = &window;
    drawn.box = window.findChild<QLabel *>(u"Picture1"_s)->geometry();
    drawn.picture
        = QImage(QuestionPage::pictureResource(page)).convertToFormat(QImage::Format_RGB32);
    return drawn;
}

namespace {
// Whether a device pixel of the drawn page shows what the picture holds there:
// each of its channels lies within those of the bitmap pixels it covers, give or
// take a little. Unscaled, that is the one bitmap pixel beneath it; scaled, the
// pixels under its footprint, widened by half a pixel for the blending of smooth scaling.
bool showsPicture(const QImage &shown, QPoint device, const QImage &picture, QPoint boxAt)
{
    const qreal scale = shown.devicePixelRatio();
    const qreal blend = scale == 1.0 ? 0.0 : 0.5;
    const QPointF from = QPointF(device) / scale - QPointF(boxAt) - QPointF(blend, blend);
    const QPointF to
        = QPointF(device + QPoint(1, 1)) / scale - QPointF(boxAt) + QPointF(blend, blend);
    const QPoint first(qFloor(from.x()), qFloor(from.y()));
    const QPoint last(qCeil(to.x()) - 1, qCeil(to.y()) - 1);
    int low[3] = {255, 255, 255};
    int high[3] = {0, 0, 0};
    for (int y = first.y(); y <= last.y(); ++y) {
        for (int x = first.x(); x <= last.x(); ++x) {
            const QPoint at(x, y);
            if (!picture.valid(at))
                continue;
            const QColor c = picture.pixelColor(at);
            const int channels[3] = {c.red(), c.green(), c.blue()};
            for (int i = 0; i < 3; ++i) {
                low[i] = qMin(low[i], channels[i]);
                high[i] = qMax(high[i], channels[i]);
            }
        }
    }
    const QColor seen = shown.pixelColor(device);
    const int channels[3] = {seen.red(), seen.green(), seen.blue()};
    constexpr int Slack = 8;
    for (int i = 0; i < 3; ++i) {
        if (channels[i] < low[i] - Slack || channels[i] > high[i] + Slack)
            return false;
    }
    return true;
}

QRect deviceRect(const QRect &logical, qreal scale)
{
    return QRectF(QPointF(logical.topLeft()) * scale, QSizeF(logical.size()) * scale)
        .toAlignedRect();
}
} // namespace

void TestRendering::pictureFillsItsBox()
{
    QFETCH(int, page);
    const Drawn drawn = renderPage(page);
    QVERIFY(!drawn.shown.isNull());
    QVERIFY(!drawn.picture.isNull());
    const QImage &shown = drawn.shown;
    const QImage &picture = drawn.picture;
    const QRect &box = drawn.box;
    const qreal scale = drawn.scale;

    // Every device pixel where the bitmap is seen: inside its box, inside the window,
    // and clear of the option buttons.
    const QRect seen = box & QRect(box.topLeft(), picture.size()) & drawn.window->rect();
    const QRect area = deviceRect(seen, scale).adjusted(1, 1, -1, -1);
    QList<QRect> buttons;
    for (const QRadioButton *option : drawn.window->findChildren<QRadioButton *>())
        buttons.append(deviceRect(option->geometry(), scale).adjusted(-1, -1, 1, 1));
    int mismatches = 0;
    QPoint first;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint device(x, y);
            if (std::any_of(buttons.begin(), buttons.end(),
                            [&](const QRect &b) { return b.contains(device); }))
                continue;
            if (!showsPicture(shown, device, picture, box.topLeft()) && mismatches++ == 0)
                first = device;
        }
    }
    QVERIFY2(mismatches == 0,
             qPrintable(u"%1 pixels differ, the first at %2,%3"_s.arg(mismatches)
                            .arg(first.x())
                            .arg(first.y())));
}

void TestRendering::optionIndicatorsStayInTheirSquares()
{
    QFETCH(int, page);
    const Drawn drawn = renderPage(page);
    QVERIFY(!drawn.shown.isNull());
    QVERIFY(!drawn.picture.isNull());
    const QColor background(221, 221, 221);
    for (const QRadioButton *option : drawn.window->findChildren<QRadioButton *>()) {
        const QRect square = deviceRect(option->geometry(), drawn.scale);
        // Around the square the picture shows through; inside it the indicator is drawn.
        const QRect ring = square.adjusted(-2, -2, 2, 2);
        int painted = 0;
        for (int y = ring.top(); y <= ring.bottom(); ++y) {
            for (int x = ring.left(); x <= ring.right(); ++x) {
                const QPoint device(x, y);
                if (square.contains(device)) {
                    painted += drawn.shown.pixelColor(device) == background ? 0 : 1;
                } else {
                    QVERIFY2(showsPicture(drawn.shown, device, drawn.picture, drawn.box.topLeft()),
                             qPrintable(
                                 u"%1 draws outside its square at %2,%3"_s.arg(option->objectName())
                                     .arg(x)
                                     .arg(y)));
                }
            }
        }
        // A round indicator covers a good part of its square.
        QVERIFY2(painted > square.width() * square.height() / 4,
                 qPrintable(option->objectName() + u" is not drawn"_s));
    }
}

QTEST_MAIN(TestRendering)
#include "tst_rendering.moc"
