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
    static void pages();
    QImage renderPage(int page);

    std::optional<Forms> m_forms;
};

void TestRendering::init()
{
    m_forms.emplace();
}

void TestRendering::cleanup()
{
    m_forms.reset();
}

void TestRendering::pages()
{
    QTest::addColumn<int>("page");
    for (int page = 1; page <= 10; ++page)
        QTest::addRow("page %d", page) << page;
}

QImage TestRendering::renderPage(int page)
{
    QuestionPage &window = m_forms->page(formName(page));
    window.showForm();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void TestRendering::pictureFillsItsBox()
{
    QFETCH(int, page);
    const QImage shown = renderPage(page);
    QVERIFY(!shown.isNull());
    const qreal scale = shown.devicePixelRatio();
    const QuestionPage &window = m_forms->page(formName(page));
    const QRect box = window.findChild<QLabel *>(u"Picture1"_s)->geometry();
    const QImage picture = QImage(u":/assets/page%1.bmp"_s.arg(page, 2, 10, QLatin1Char('0')))
                               .convertToFormat(QImage::Format_RGB32);
    QVERIFY(!picture.isNull());

    // Sampled at the middle of every logical pixel that both the box and the
    // bitmap cover and that no option button lies over.
    const QRect covered = QRect(QPoint(0, 0), picture.size()) & QRect(QPoint(0, 0), box.size())
                          & QRect(QPoint(0, 0), window.size() - QSize(box.x(), box.y()));
    QList<QRect> buttons;
    for (const QRadioButton *option : window.findChildren<QRadioButton *>())
        buttons.append(option->geometry().translated(-box.topLeft()));
    int mismatches = 0;
    for (int y = covered.top(); y <= covered.bottom(); ++y) {
        for (int x = covered.left(); x <= covered.right(); ++x) {
            const QPoint at(x, y);
            if (std::any_of(buttons.begin(), buttons.end(),
                            [&](const QRect &b) { return b.contains(at); }))
                continue;
            const QPointF device = (QPointF(box.topLeft() + at) + QPointF(0.5, 0.5)) * scale;
            const QColor seen = shown.pixelColor(int(device.x()), int(device.y()));
            const QColor want = picture.pixelColor(at);
            if (qAbs(seen.red() - want.red()) > 8 || qAbs(seen.green() - want.green()) > 8
                || qAbs(seen.blue() - want.blue()) > 8) {
                if (mismatches++ == 0)
                    qWarning() << "first difference at" << at << seen << want;
            }
        }
    }
    // Scaling may soften the edges of letters, never move the picture.
    const int allowed = scale == 1.0 ? 0 : covered.width() * covered.height() / 50;
    QVERIFY2(mismatches <= allowed, qPrintable(u"%1 pixels differ"_s.arg(mismatches)));
}

void TestRendering::optionIndicatorsStayInTheirSquares()
{
    QFETCH(int, page);
    const QImage shown = renderPage(page);
    QVERIFY(!shown.isNull());
    const qreal scale = shown.devicePixelRatio();
    const QColor background(221, 221, 221);
    for (const QRadioButton *option : m_forms->page(formName(page)).findChildren<QRadioButton *>()) {
        const QRectF square(QRectF(option->geometry()).topLeft() * scale,
                            QRectF(option->geometry()).size() * scale);
        const QRect inside = square.toAlignedRect();
        // The ring of device pixels just outside the square shows the picture's margin.
        const QRect ring = square.adjusted(-2, -2, 2, 2).toAlignedRect();
        int drawn = 0;
        for (int y = ring.top(); y <= ring.bottom(); ++y) {
            for (int x = ring.left(); x <= ring.right(); ++x) {
                const QColor seen = shown.pixelColor(x, y);
                const bool isBackground = seen == background;
                if (square.adjusted(-0.5, -0.5, 0.5, 0.5).contains(QPointF(x + 0.5, y + 0.5))) {
                    drawn += isBackground ? 0 : 1;
                } else if (!inside.contains(x, y)) {
                    QVERIFY2(isBackground, qPrintable(u"%1 draws outside its square at %2,%3"_s
                                                          .arg(option->objectName())
                                                          .arg(x).arg(y)));
                }
            }
        }
        // A round indicator covers a good part of its square.
        QVERIFY2(drawn > square.width() * square.height() / 4,
                 qPrintable(option->objectName() + u" is not drawn"_s));
    }
}

QTEST_MAIN(TestRendering)
#include "tst_rendering.moc"
