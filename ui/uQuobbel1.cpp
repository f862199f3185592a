// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "uQuobbel1.h"

#include "MessageDialog.h"
#include "Runde.h"
#include "ui_uQuobbel1.h"

#include <QStringView>

namespace {

// What the information dialog says about the program: ten lines, each but the last ended by a
// single carriage return. It repeats the round's range (quobbel::KleinsteZahl, GroessteZahl).
constexpr QStringView Informationstext = u"Quobbel (V1.0)\r"
                                         u"Kleines Quobbel-Programm gegen den Computer.\r"
                                         u"\r"
                                         u"Das Quobbel-Team, 2026\r"
                                         u"\r"
                                         u"Der Computer denkt sich eine Zahl von 1 bis 100.\r"
                                         u"Raten Sie sie: Das Programm sagt Ihnen, ob Ihr Tipp\r"
                                         u"zu klein, zu groß oder richtig ist.\r"
                                         u"\r"
                                         u"Kontakt: quobbel@example.org";

} // namespace

TForm1::TForm1(QWidget* parent)
    : TForm1(quobbel::SaatAusDerUhr, parent) {}

TForm1::TForm1(std::function<std::uint32_t()> uhr, QWidget* parent)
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

// The answer does not matter: the dialog has nothing but OK.
void TForm1::BitBtnInformationClick() {
    toolkit::MessageDlg(Informationstext.toString(), toolkit::MsgDlgType::Information,
                        toolkit::MsgDlgBtn::Ok, 0);
}

void TForm1::BtnSchliessenClick() {
    close();
}
