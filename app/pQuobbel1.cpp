// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"
#include "uQuobbel1.h"

// Creates the application before its main form, then exits with what run() returns.
int main(int argc, char** argv) {
    toolkit::Application application(argc, argv);
    application.createForm<TForm1>();
    return application.run();
}
