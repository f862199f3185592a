#include "uQuobbel1.h"

#include "ui_uQuobbel1.h"

TForm1::TForm1(quobbel::Saatquelle uhr, QWidget* parent)
    : toolkit::Form(parent)
    , ui(std::make_unique<Ui::TForm1>())
    , uhr_(std::move(uhr)) {
    ui->setupUi(this);
    loaded();
}

TForm1::~TForm1() = default;

// Serves the window's creation and activation and the button "Neue Zahl": a new round.
void TForm1::FormCreate() {
    quobbel::NeueRunde(Zufallszahl, uhr_);
    ui->EdtEingabe->setText(QString());
    ui->PnlErgebnis->setText(QString());
}

// An unreadable guess throws; the result panel then keeps its text and the error report shows
// the message.
void TForm1::BtnRatenClick() {
    const std::string tipp = ui->EdtEingabe->text().toStdString();
    ui->PnlErgebnis->setText(QString::fromStdString(quobbel::TippAuswerten(tipp, Zufallszahl)));
}

void TForm1::BitBtnInformationClick() {}

void TForm1::BtnSchliessenClick() {
    close();
}
