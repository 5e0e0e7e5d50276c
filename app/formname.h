#pragma once

#include <QtGlobal>

// The eleven windows of the quiz: the ten question pages and the result window.
enum class FormName : quint8 {
    Form1 = 1,
    Form2,
    Form3,
    Form4,
    Form5,
    Form6,
    Form7,
    Form8,
    Form9,
    Form10,
    Form11,
};

inline constexpr int FormCount = 11;
inline constexpr int QuestionPageCount = 10;

constexpr int formNumber(FormName name) { return static_cast<int>(name); }
constexpr FormName formName(int number) { return static_cast<FormName>(number); }
