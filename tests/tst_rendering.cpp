#include "app/formlabel.h"
#include "app/forms.h"
#include "pages/questionpage.h"
#include "quizdriver.h"
#include "result/resultpage.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

// What the windows really draw, at whatever scale the test is run with
// (QT_SCALE_FACTOR): the picture in its box, the option buttons on its margin,
// the score whole however wide it is.
class TestRendering : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pictureFillsItsBox_data() { pages(); }
    void pictureFillsItsBox();
    void optionIndicatorsStayInTheirSquares_data() { pages(); }
    void optionIndicatorsStayInTheirSquares();
    void scoreShownWhole_data();
    void scoreShownWhole();
    void widerScoreComesAndGoesOnScreen();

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
    static Drawn renderPage(Forms &forms, int page);
};

void TestRendering::pages()
{
    QTest::addColumn<int>("page");
    for (int page = 1; page <= 10; ++page)
        QTest::addRow("page %d", page) << page;
}

namespace {
// A window as it draws itself, in device pixels.
QImage grabbed(QWidget &window)
{
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The device pixels of an area that a check finds wrong: how many, and the first.
struct Mismatches
{
    int count = 0;
    QPoint first;

    QString describe(QStringView what) const
    {
        return u"%1 pixels differ%2, the first at %3,%4"_s.arg(count).arg(what).arg(first.x()).arg(
            first.y());
    }
};

template <typename Wrong> Mismatches findMismatches(const QRect &area, Wrong wrong)
{
    Mismatches found;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint device(x, y);
            if (wrong(device) && found.count++ == 0)
                found.first = device;
        }
    }
    return found;
}
} // namespace

TestRendering::Drawn TestRendering::renderPage(Forms &forms, int page)
{
    QuestionPage &window = forms.page(formName(page));
    window.showForm();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    Drawn drawn;
    drawn.shown = grabbed(window);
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

// The smallest rectangle round the dark pixels of an area: the ink of a black text.
QRect inkBox(const QImage &image, const QRect &area)
{
    QRect box;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Where the ink of a label's text lies, left to right in logical pixels, when the
// text is drawn whole and centred as a whole on the label, a leading blank included.
struct InkSpan
{
    qreal left;
    qreal right;
};

InkSpan wholeTextInk(const FormLabel &label, const QString &text)
{
    const QFontMetricsF metrics(label.font(), &label);
    const qsizetype blanks = text.size() - QStringView(text).trimmed().size();
    const qreal start = QRectF(label.geometry()).center().x() - metrics.horizontalAdvance(text) / 2
        + metrics.horizontalAdvance(text.left(blanks));
    const QRectF glyphs = metrics.tightBoundingRect(text.mid(blanks));
    return {start + glyphs.left(), start + glyphs.right()};
}

// Whether a box of device pixels holds that ink, give or take the hinting and
// the blending of the edge pixels.
bool showsInk(const QRect &ink, qreal scale, InkSpan span)
{
    constexpr qreal Tolerance = 1.5;
    return !ink.isNull() && qAbs(ink.left() / scale - span.left) <= Tolerance
        && qAbs((ink.right() + 1) / scale - span.right) <= Tolerance;
}

QString describe(const QRect &ink, qreal scale, InkSpan span)
{
    return u"ink from %1 to %2, the whole text from %3 to %4"_s.arg(ink.left() / scale)
        .arg((ink.right() + 1) / scale)
        .arg(span.left)
        .arg(span.right);
}
} // namespace

void TestRendering::pictureFillsItsBox()
{
    QFETCH(int, page);
    Forms forms;
    const Drawn drawn = renderPage(forms, page);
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
    const Mismatches mismatches = findMismatches(area, [&](QPoint device) {
        const bool underButton = std::any_of(buttons.begin(), buttons.end(),
                                             [&](const QRect &b) { return b.contains(device); });
        return !underButton && !showsPicture(shown, device, picture, box.topLeft());
    });
    QVERIFY2(mismatches.count == 0, qPrintable(mismatches.describe(u"")));
}

void TestRendering::optionIndicatorsStayInTheirSquares()
{
    QFETCH(int, page);
    Forms forms;
    const Drawn drawn = renderPage(forms, page);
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

void TestRendering::scoreShownWhole_data()
{
    QTest::addColumn<WrongPattern>("wrong");
    QTest::addColumn<QString>("score");
    QTest::newRow("5, no wrong answer") << WrongPattern(10, 0) << u" 5"_s;
    QTest::newRow("-1, the first score below zero")
        << WrongPattern{24, 0, 0, 0, 0, 0, 0, 0, 0, 0} << u"-1"_s;
    QTest::newRow("-1000, wider than the label")
        << WrongPattern{4020, 0, 0, 0, 0, 0, 0, 0, 0, 0} << u"-1000"_s;
    QTest::newRow("-81912, every count at its limit") << WrongPattern(10, 32767) << u"-81912"_s;
}

void TestRendering::scoreShownWhole()
{
    QFETCH(WrongPattern, wrong);
    QFETCH(QString, score);
    QuizDriver quiz;
    QVERIFY(quiz.passAll(wrong));
    ResultPage &result = quiz.forms().result();
    FormLabel &label = *result.label2();
    QCOMPARE(label.text(), score);
    QVERIFY(QTest::qWaitForWindowExposed(&result));
    const QImage shown = grabbed(result);
    const qreal scale = shown.devicePixelRatio();
    const QFontMetricsF metrics(label.font(), &label);

    // The label keeps its place, and a screen reader reads the score from it.
    QCOMPARE(label.geometry(), QRect(240, 99, 49, 33));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&label);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), score);

    // The whole text, centred on the label, within the label's rows.
    const QRect rows = deviceRect(QRect(0, label.y(), result.width(), label.height()), scale);
    const QRect ink = inkBox(shown, rows);
    const InkSpan whole = wholeTextInk(label, score);
    QVERIFY2(showsInk(ink, scale, whole), qPrintable(describe(ink, scale, whole)));
    QVERIFY2(ink.top() > rows.top() && ink.bottom() < rows.bottom(),
             "the text runs into the label's top or bottom edge");

    // A minus sign comes first: a short bar halfway up the digits.
    if (score.startsWith(u'-')) {
        const int minusWidth
            = qMax(1, qFloor(metrics.tightBoundingRect(u"-"_s).width() * scale) - 1);
        const QRect bar = inkBox(shown, QRect(ink.left(), ink.top(), minusWidth, ink.height()));
        const int quarter = ink.height() / 4;
        QVERIFY2(!bar.isNull() && bar.height() <= quarter && bar.top() > ink.top() + quarter
                     && bar.bottom() < ink.bottom() - quarter,
                 "no minus sign before the digits");
    }

    // Everywhere else the window is as it is with the highest score.
    label.setText(u" 5"_s);
    const QImage reference = grabbed(result);
    const qreal half = std::max({metrics.horizontalAdvance(score),
                                 metrics.horizontalAdvance(u" 5"_s), qreal(label.width())})
            / 2
        + 2;
    const QRectF text(QRectF(label.geometry()).center().x() - half, label.y(), 2 * half,
                      label.height());
    const QRect spared = deviceRect(text.toAlignedRect(), scale).adjusted(-1, -1, 1, 1);
    const Mismatches changed = findMismatches(shown.rect(), [&](QPoint device) {
        return !spared.contains(device) && shown.pixel(device) != reference.pixel(device);
    });
    QVERIFY2(changed.count == 0, qPrintable(changed.describe(u" beside the score")));
}

void TestRendering::widerScoreComesAndGoesOnScreen()
{
    QuizDriver quiz;
    QVERIFY(quiz.passAll(WrongPattern(10, 0)));
    ResultPage &result = quiz.forms().result();
    FormLabel &label = *result.label2();
    QVERIFY(QTest::qWaitForWindowExposed(&result));

    // The window as the screen shows it, redrawn only where it was told to be.
    const auto onScreen = [&] {
        return result.screen()
            ->grabWindow(result.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const qreal scale = result.devicePixelRatioF();
    if (onScreen().size() != result.size() * scale)
        QSKIP("this screen grabs windows at their logical size only");
    const QRect rows = deviceRect(QRect(0, label.y(), result.width(), label.height()), scale);

    // A wider text shows whole at once, and when a narrow one replaces it,
    // nothing of it stays beside the label.
    for (const QString &score : {u"-81912"_s, u"-1"_s, u"-1000"_s, u" 5"_s}) {
        label.setText(score);
        const InkSpan whole = wholeTextInk(label, score);
        QTRY_VERIFY2(
            showsInk(inkBox(onScreen(), rows), scale, whole),
            qPrintable(score + u": "_s + describe(inkBox(onScreen(), rows), scale, whole)));
    }
}

QTEST_MAIN(TestRendering)
#include "tst_rendering.moc"
