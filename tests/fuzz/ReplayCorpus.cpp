// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Runs the fuzz target's checks over the files given (or every file in the folders given), without
// libFuzzer, so that the committed corpus is a test of every build.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse);

namespace {

void pruefe(const std::filesystem::path& datei) {
    std::ifstream in(datei, std::ios::binary);
    const std::string inhalt{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(inhalt.data()), inhalt.size());
}

} // namespace

int main(int argc, char** argv) {
    std::size_t geprueft = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path pfad(argv[i]);
        std::vector<std::filesystem::path> dateien;
        if (std::filesystem::is_directory(pfad)) {
            for (const auto& eintrag : std::filesystem::directory_iterator(pfad)) {
                dateien.push_back(eintrag.path());
            }
        } else {
            dateien.push_back(pfad);
        }
        for (const auto& datei : dateien) {
            pruefe(datei);
            ++geprueft;
        }
    }
    std::printf("%zu inputs agree with the model\n", geprueft);
    // An empty run proves nothing: a missing corpus is a failure.
    return geprueft > 0 ? 0 : 1;
}
