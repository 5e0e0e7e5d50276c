#pragma once

#include "app/formname.h"

#include <QString>

#include <array>

// What one option button of a question page stands for.
enum class Choice : quint8 {
    Right,    // passes the page
    Doubt,    // wrong: marks "?"
    BadGuess, // wrong: marks "???"
    Absent,   // the page has no such button
};

// One question page's row of the answer key: its options from the top down and
// the window that follows it.
struct AnswerKeyRow
{
    std::array<Choice, 3> options;
    FormName next;

    constexpr int optionCount() const
    {
        int count = 0;
        for (Choice choice : options)
            count += choice != Choice::Absent ? 1 : 0;
        return count;
    }

    // The right option, counted from the top from 1.
    constexpr int rightOption() const
    {
        for (int i = 0; i < int(options.size()); ++i) {
            if (options[i] == Choice::Right)
                return i + 1;
        }
        return 0;
    }
};

namespace AnswerKey {

using enum Choice;

inline constexpr std::array<AnswerKeyRow, QuestionPageCount> Rows{{
    {{Right, Doubt, BadGuess}, FormName::Form2},
    {{BadGuess, Doubt, Right}, FormName::Form3},
    {{Doubt, BadGuess, Right}, FormName::Form4},
    {{Right, BadGuess, Doubt}, FormName::Form5},
    {{Doubt, Right, Absent}, FormName::Form6},
    {{BadGuess, Doubt, Right}, FormName::Form7},
    {{Doubt, BadGuess, Right}, FormName::Form8},
    {{BadGuess, Right, Absent}, FormName::Form9},
    {{Doubt, BadGuess, Right}, FormName::Form10},
    {{Doubt, Right, Absent}, FormName::Form11},
}};

// The row of question page 1 to 10.
constexpr const AnswerKeyRow &row(int page) { return Rows.at(page - 1); }

// The text a wrong option writes into the page's feedback label.
QString mark(Choice choice);

} // namespace AnswerKey
