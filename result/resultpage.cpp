/*
 * Lays out the result window from constants in twips and works out the score when the window
 * loads. Loading reads the count that each question page left in its second label, adds the ten up
 * and divides what is left of 20 by 4. The exit button ends the quiz through the shared Forms
 * object.
 */
#include "result/resultpage.h"

#include "app/commandbutton.h"
#include "app/formlabel.h"
#include "app/forms.h"
#include "pages/questionpage.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {
// The window's definition, in twips.
constexpr Runtime::TwipsSize Client{7875, 3570};
// Fifteen twips make one pixel: a top of 2198 is 146.5 and lands on 147.
constexpr Runtime::TwipsRect Command1Rect{3360, 2198, 1215, 495};
constexpr Runtime::TwipsRect Label1Rect{3030, 878, 1815, 375};
constexpr Runtime::TwipsRect Label2Rect{3600, 1478, 735, 495};
constexpr Runtime::FontDef RegularFont{14.25, QFont::Normal};
constexpr Runtime::FontDef ScoreFont{20.25, QFont::Bold};
} // namespace

ResultPage::ResultPage()
    : FormWindow(u"Результат"_s, Client)
{
    m_Command1 = addCommandButton(u"Command1"_s, Command1Rect, RegularFont, u"Выход"_s);
    m_Label1 = addLabel(u"Label1"_s, Label1Rect, RegularFont, Runtime::TextColour::Black,
                        u"Результат:"_s);
    m_Label2 = addLabel(u"Label2"_s, Label2Rect, ScoreFont, Runtime::TextColour::Black);
    setFirstFocus(m_Command1);

    connect(m_Command1, &QPushButton::clicked, this, &ResultPage::ExitClick);
}

QPushButton *ResultPage::command1() const { return m_Command1; }

void ResultPage::ResultLoad()
{
    Forms &forms = Forms::instance();
    for (int page = 1; page <= QuestionPageCount; ++page)
        m_PageWrong[page - 1] = Runtime::textToNumber(forms.page(formName(page)).label2()->text());

    m_TotalWrong = 0;
    for (double wrong : m_PageWrong)
        m_TotalWrong += wrong;
    // The division cuts towards zero, so 21 wrong gives -1 / 4 = 0, while 24 gives -4 / 4 = -1;
    // the score is not held at zero.
    m_Score = Runtime::integerDivide(20 - m_TotalWrong, 4);
    m_Label2->setText(Runtime::countText(m_Score));
}

void ResultPage::ExitClick() { Forms::instance().end(); }
