#pragma once

#include <QLabel>

namespace toolkit {

// A label: plain text that never takes the focus.
class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr);
};

} // namespace toolkit
