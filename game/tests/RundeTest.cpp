// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Runde.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

// Checks the draw of the secret and the start of a round. The draw is tested for range, even
// spread and repeatability; the round start is tested with a counting seed source and then with
// the real clock.
TEST(ZieheZahl, staysFromOneToHundredAndIsUniformOverSeeds) {
    constexpr int kZiehungen = 200'000;
    // The array has 101 places so that a drawn number is its own index.
    std::array<int, 101> haeufigkeit{};
    for (std::uint32_t saat = 0; saat < kZiehungen; ++saat) {
        // Spread the seeds as the nanosecond clock does between two round starts.
        const std::int32_t zahl = quobbel::ZieheZahl(saat * 7919u + 12345u);
        // These two must stop the test, since the number indexes the array next.
        ASSERT_GE(zahl, 1);
        ASSERT_LE(zahl, 100);
        ++haeufigkeit[static_cast<std::size_t>(zahl)];
    }
    const double erwartet = kZiehungen / 100.0;
    double chiQuadrat = 0;
    for (int zahl = 1; zahl <= 100; ++zahl) {
        const double abweichung = haeufigkeit[static_cast<std::size_t>(zahl)] - erwartet;
        // With 2000 draws expected per number, a count of 2100 adds 100 * 100 / 2000 = 5.
        chiQuadrat += abweichung * abweichung / erwartet;
    }
    // 99 degrees of freedom: the 99.9th percentile is 148.2.
    EXPECT_LT(chiQuadrat, 148.2);
    EXPECT_GT(haeufigkeit[1], 0);
    EXPECT_GT(haeufigkeit[100], 0);
}

TEST(ZieheZahl, sameSeedSameDraw) {
    for (std::uint32_t saat : {0u, 1u, 0xFFFF'FFFFu, 123456789u}) {
        EXPECT_EQ(quobbel::ZieheZahl(saat), quobbel::ZieheZahl(saat));
    }
}

TEST(NeueRunde, seedsFromTheClockAtEveryStartAndReplacesTheSecret) {
    // Two seeds known to draw different secrets.
    std::uint32_t ersteSaat = 1;
    std::uint32_t zweiteSaat = 2;
    // Different seeds may draw the same number, which would hide a secret that was not replaced.
    while (quobbel::ZieheZahl(ersteSaat) == quobbel::ZieheZahl(zweiteSaat)) {
        ++zweiteSaat;
    }
    int abfragen = 0;
    // Counts its calls, so the test also sees that each start asks exactly once.
    const quobbel::Saatquelle uhr = [&] { return ++abfragen == 1 ? ersteSaat : zweiteSaat; };

    std::int32_t zufallszahl = 0;
    quobbel::NeueRunde(zufallszahl, uhr);
    EXPECT_EQ(abfragen, 1);
    EXPECT_EQ(zufallszahl, quobbel::ZieheZahl(ersteSaat));
    quobbel::NeueRunde(zufallszahl, uhr);
    EXPECT_EQ(abfragen, 2);
    EXPECT_EQ(zufallszahl, quobbel::ZieheZahl(zweiteSaat));
}

TEST(NeueRunde, theRealClockGivesASecretInRange) {
    std::int32_t zufallszahl = 0;
    quobbel::NeueRunde(zufallszahl);
    EXPECT_GE(zufallszahl, 1);
    EXPECT_LE(zufallszahl, 100);
}

} // namespace
