/*
 * Strips line breaks, null characters and unpaired surrogates from a line edit's text through a
 * validator that repairs the input instead of refusing it.
 */
#include "Edit.h"

#include <QValidator>

namespace toolkit {
namespace {

// Every change of the text passes here after the length limit has cut it.
class SingleLineValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override {
        qsizetype i = 0;
        while (i < input.size()) {
            const QChar c = input[i];
            const bool pair =
                c.isHighSurrogate() && i + 1 < input.size() && input[i + 1].isLowSurrogate();
            if (pair) {
                i += 2;
            } else if (c == u'\n' || c == u'\r' || c.isNull() || c.isSurrogate()) {
                // The index stays put, since the next character has moved into this place.
                input.remove(i, 1);
                if (position > i) {
                    // Keeps the cursor by its character: "a\nb" with position 2 becomes "ab" with
                    // position 1.
                    --position;
                }
            } else {
                ++i;
            }
        }
        return Acceptable;
    }
};

} // namespace

Edit::Edit(QWidget* parent)
    : QLineEdit(parent) {
    setValidator(new SingleLineValidator(this));
}

} // namespace toolkit
