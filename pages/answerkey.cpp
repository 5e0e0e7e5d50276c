/*
 * Gives the two wrong choices their marks; Right and Absent leave the switch and yield an empty
 * string.
 */
#include "pages/answerkey.h"

using namespace Qt::StringLiterals;

namespace AnswerKey {

QString mark(Choice choice)
{
    switch (choice) {
    case Choice::Doubt:
        return u"?"_s;
    case Choice::BadGuess:
        return u"???"_s;
    case Choice::Right:
    case Choice::Absent:
        break;
    }
    return {};
}

} // namespace AnswerKey
