#include "app/formlabel.h"
#include "app/forms.h"
#include "pages/answerkey.h"
#include "pages/questionpage.h"
#include "quizdriver.h"
#include "result/resultpage.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTest>

#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// What the quiz should look like, worked out from the answer key alone: the
// page on screen, and each page's count and label text.
struct QuizModel
{
    int current = 1; // 11 for the result window
    std::array<int, 10> wrong{};
    std::array<QString, 10> label;

    // A press of "Далее" on the current page with `selected` (0 for none) chosen.
    void press(int selected)
    {
        if (selected == 0)
            return;
        const Choice choice = AnswerKey::row(current).options.at(selected - 1);
        const int page = current - 1;
        if (choice == Choice::Right) {
            label[page] = u" "_s + QString::number(wrong[page]);
            ++current;
        } else {
            label[page] = choice == Choice::Doubt ? u"?"_s : u"???"_s;
            wrong[page] = qMin(wrong[page] + 1, 32767);
        }
    }

    QString score() const
    {
        int total = 0;
        for (int count : wrong)
            total += count;
        const int score = (20 - total) / 4;
        return score >= 0 ? u" "_s + QString::number(score) : QString::number(score);
    }
};

enum class Action { ClickOption, ClickButton, Key };

constexpr std::array Keys{Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Up,    Qt::Key_Down,
                          Qt::Key_Left, Qt::Key_Right,   Qt::Key_Space, Qt::Key_Return};

} // namespace

// Long random sessions of clicks and keys, checked at every step against the model.
// Every run takes the same steps, so that a failure shows again on the next run;
// KOVUND_SOAK_SEED sets another seed to explore with. The seed is printed either way.
class TestSoak : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void randomSessionsFollowTheModel();
};

void TestSoak::randomSessionsFollowTheModel()
{
    constexpr quint32 DefaultSeed = 20261227;
    const quint32 seed = qEnvironmentVariableIsSet("KOVUND_SOAK_SEED")
        ? qEnvironmentVariable("KOVUND_SOAK_SEED").toUInt()
        : DefaultSeed;
    qInfo("soak seed %u", seed);
    QRandomGenerator random(seed);
    constexpr int Steps = 40000;

    std::optional<QuizDriver> driver;
    QuizModel model;
    int runs = 0;
    const auto newRun = [&] {
        driver.reset();
        driver.emplace();
        model = QuizModel();
        ++runs;
    };
    newRun();

    for (int step = 0; step < Steps; ++step) {
        const QString where = u"seed %1, step %2"_s.arg(seed).arg(step);
        if (model.current == 11) {
            ResultPage &result = driver->forms().result();
            QVERIFY2(result.isVisible(), qPrintable(where));
            QCOMPARE(result.label2()->text(), model.score());
            newRun();
            continue;
        }

        QuestionPage &page = driver->page(model.current);
        QVERIFY2(QTest::qWaitForWindowActive(&page), qPrintable(where));
        const int options = AnswerKey::row(model.current).optionCount();
        const auto selected = [&] {
            for (int i = 1; i <= options; ++i) {
                if (page.option(i)->isChecked())
                    return i;
            }
            return 0;
        };

        // Mostly presses on a chosen option; now and then the keyboard.
        const int roll = int(random.bounded(10));
        const Action action = roll < 4 ? Action::ClickOption
            : roll < 8                 ? Action::ClickButton
                                       : Action::Key;
        switch (action) {
        case Action::ClickOption:
            QTest::mouseClick(page.option(1 + int(random.bounded(options))), Qt::LeftButton);
            break;
        case Action::ClickButton:
            model.press(selected());
            QTest::mouseClick(page.command1(), Qt::LeftButton);
            break;
        case Action::Key: {
            const Qt::Key key = Keys.at(random.bounded(quint32(Keys.size())));
            QWidget *focus = QApplication::focusWidget();
            QVERIFY2(focus && focus->window() == &page, qPrintable(where));
            const bool pressesButton
                = focus == page.command1() && (key == Qt::Key_Space || key == Qt::Key_Return);
            if (pressesButton)
                model.press(selected());
            QTest::keyClick(focus, key,
                            key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        }
        }

        // The whole visible state against the model.
        const QList<QWidget *> visible = QuizDriver::visibleWindows();
        QVERIFY2(visible.size() == 1, qPrintable(where));
        const QString caption
            = model.current == 11 ? u"Результат"_s : QString::number(model.current);
        QVERIFY2(visible.first()->windowTitle() == caption, qPrintable(where));
        for (int n = 1; n <= qMin(model.current, 10); ++n) {
            const QuestionPage &checked = driver->page(n);
            QVERIFY2(checked.wrongAttempts() == model.wrong[n - 1], qPrintable(where));
            QVERIFY2(checked.label2()->text() == model.label[n - 1], qPrintable(where));
        }
    }
    qInfo("%d steps over %d runs", Steps, runs);
    QVERIFY(runs > 1);
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
