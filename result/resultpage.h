#pragma once

#include "app/formwindow.h"

#include <array>

class QPushButton;

// The result window: the score under "Результат:", worked out once when the
// window is loaded from the counts that the ten passed pages left in their labels.
class ResultPage : public FormWindow
{
    Q_OBJECT

public:
    ResultPage();

    FormLabel *label1() const { return m_Label1; }
    FormLabel *label2() const { return m_Label2; }
    QPushButton *command1() const;
    double totalWrong() const { return m_TotalWrong; }
    qint32 score() const { return m_Score; }

    void ResultLoad();
    void ExitClick();

protected:
    void load() override { ResultLoad(); }

private:
    CommandButton *m_Command1;
    FormLabel *m_Label1;
    FormLabel *m_Label2;
    std::array<double, 10> m_PageWrong{};
    double m_TotalWrong = 0;
    qint32 m_Score = 0;
};
