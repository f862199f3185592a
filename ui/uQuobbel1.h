#pragma once

#include "Form.h"
#include "Runde.h"

#include <cstdint>
#include <memory>

namespace Ui {
class TForm1;
}

// The main window: the guess box, the result panel and the buttons that play a round.
class TForm1 : public toolkit::Form {
    Q_OBJECT

public:
    // The round starts seed from uhr; tests pass a clock of their own.
    explicit TForm1(quobbel::Saatquelle uhr = quobbel::SaatAusDerUhr, QWidget* parent = nullptr);
    ~TForm1() override;

private slots:
    void FormCreate();
    void BtnRatenClick();
    void BitBtnInformationClick();
    void BtnSchliessenClick();

private:
    std::unique_ptr<Ui::TForm1> ui;
    quobbel::Saatquelle uhr_;
    std::int32_t Zufallszahl = 0;
};
