// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Form.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Ui {
class TForm1;
}

// The main window: the guess box, the result panel and the buttons that play a round.
class TForm1 : public toolkit::Form {
    Q_OBJECT

public:
    // The round starts seed from the clock.
    explicit TForm1(QWidget* parent = nullptr);
    // The round starts seed from uhr; tests pass a clock of their own.
    explicit TForm1(std::function<std::uint32_t()> uhr, QWidget* parent = nullptr);
    ~TForm1() override;

private slots:
    void FormCreate();
    void BtnRatenClick();
    void BitBtnInformationClick();
    void BtnSchliessenClick();

private:
    std::unique_ptr<Ui::TForm1> ui;
    std::function<std::uint32_t()> uhr_;
    std::int32_t Zufallszahl = 0;
};
