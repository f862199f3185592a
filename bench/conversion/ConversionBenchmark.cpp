// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
//
// How fast a guess is read: TextZuZahl beside std::from_chars on the same decimal texts, on
// hexadecimal texts, on texts that fail (the cost of raising EConvertError), and against the
// length of the text.
#include "EConvertError.h"
#include "TextZuZahl.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using quobbel::EConvertError;
using quobbel::TextZuZahl;

// Enough different texts that the branch predictor cannot learn one of them.
constexpr std::size_t poolSize = 512;

// Valid decimal texts of exactly `length` characters (1 to 11): at 11 a minus sign leads the ten
// digits, and every value lies within 32 bits.
std::vector<std::string> decimalTexts(std::size_t length, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<std::string> texts;
    texts.reserve(poolSize);
    while (texts.size() < poolSize) {
        const bool negative = length == 11;
        const std::size_t digits = negative ? 10 : length;
        std::int64_t low = 1;
        for (std::size_t i = 1; i < digits; ++i) {
            low *= 10;
        }
        const std::int64_t high = digits == 10 ? std::int64_t{2147483647} : low * 10 - 1;
        std::uniform_int_distribution<std::int64_t> value(digits == 1 ? 0 : low, high);
        texts.push_back((negative ? "-" : "") + std::to_string(value(random)));
    }
    return texts;
}

std::vector<std::string> mixedDecimalTexts() {
    std::vector<std::string> texts;
    for (std::size_t length = 1; length <= 11; ++length) {
        const auto some = decimalTexts(length, static_cast<std::uint32_t>(length));
        texts.insert(texts.end(), some.begin(), some.begin() + poolSize / 8);
    }
    std::shuffle(texts.begin(), texts.end(), std::mt19937(11));
    return texts;
}

std::int32_t fromChars(const std::string& text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return -1;
    }
    return value;
}

void setCounters(benchmark::State& state, const std::vector<std::string>& texts) {
    std::size_t bytes = 0;
    for (const auto& text : texts) {
        bytes += text.size();
    }
    const auto rounds = static_cast<std::int64_t>(state.iterations());
    state.SetItemsProcessed(rounds * static_cast<std::int64_t>(texts.size()));
    state.SetBytesProcessed(rounds * static_cast<std::int64_t>(bytes));
}

template <typename Read>
void readAll(benchmark::State& state, const std::vector<std::string>& texts, Read read) {
    for (auto _ : state) {
        for (const auto& text : texts) {
            benchmark::DoNotOptimize(read(text));
        }
    }
    setCounters(state, texts);
}

void BM_TextZuZahl_Decimal(benchmark::State& state) {
    const auto texts = decimalTexts(static_cast<std::size_t>(state.range(0)), 1);
    readAll(state, texts, [](const std::string& text) { return TextZuZahl(text); });
}

void BM_FromChars_Decimal(benchmark::State& state) {
    const auto texts = decimalTexts(static_cast<std::size_t>(state.range(0)), 1);
    readAll(state, texts, fromChars);
}

void BM_TextZuZahl_DecimalMixed(benchmark::State& state) {
    const auto texts = mixedDecimalTexts();
    readAll(state, texts, [](const std::string& text) { return TextZuZahl(text); });
}

void BM_FromChars_DecimalMixed(benchmark::State& state) {
    const auto texts = mixedDecimalTexts();
    readAll(state, texts, fromChars);
}

const std::vector<std::string>& hexTexts() {
    static const std::vector<std::string> texts = {
        "$64",       "x64",        "X64",        "0x64",       "-$64",          "$ff",
        "+x10",      "$FFFFFFFF",  "-$80000000", "0X7fffffff", "$000000000064", "x1",
        "$DEADBEEF", "-$FFFFFFFF", "0x0",        "$abcdef"};
    return texts;
}

void BM_TextZuZahl_Hex(benchmark::State& state) {
    readAll(state, hexTexts(), [](const std::string& text) { return TextZuZahl(text); });
}

// The error path: every text fails, and each failure builds its message and unwinds.
const std::vector<std::string>& invalidTexts() {
    static const std::vector<std::string> texts = {
        "",   "abc",   "7 ",         "\t7",         "- 7",        "+-7", "$", "x",
        "0x", "00x10", "2147483648", "-2147483649", "$100000000", "4a",  "ä", "   "};
    return texts;
}

std::int32_t readOrZero(const std::string& text) {
    try {
        return TextZuZahl(text);
    } catch (const EConvertError&) {
        return 0;
    }
}

void BM_TextZuZahl_Invalid(benchmark::State& state) {
    readAll(state, invalidTexts(), readOrZero);
}

// The same invalid texts through std::from_chars, which reports without raising: the floor for
// rejecting a text.
void BM_FromChars_Invalid(benchmark::State& state) {
    readAll(state, invalidTexts(), fromChars);
}

// Long texts of `length` characters: valid ones padded with leading blanks or zeros, invalid ones
// that fail only at their last character (blanks before a letter) or by overflowing.
enum class Padding { Blanks, Zeros, BlanksThenLetter, Digits };

std::vector<std::string> paddedTexts(std::size_t length, Padding padding) {
    std::vector<std::string> texts;
    for (char last = '0'; last <= '9'; ++last) {
        switch (padding) {
        case Padding::Blanks:
            texts.push_back(std::string(length - 1, ' ') + last);
            break;
        case Padding::Zeros:
            texts.push_back(std::string(length - 1, '0') + last);
            break;
        case Padding::BlanksThenLetter:
            texts.push_back(std::string(length - 1, ' ') + static_cast<char>(last - '0' + 'a'));
            break;
        case Padding::Digits:
            texts.push_back(std::string(length, last == '0' ? '1' : last));
            break;
        }
    }
    return texts;
}

template <Padding padding> void BM_TextZuZahl_Length(benchmark::State& state) {
    const auto texts = paddedTexts(static_cast<std::size_t>(state.range(0)), padding);
    readAll(state, texts, readOrZero);
}

void lengths(benchmark::internal::Benchmark* benchmark) {
    for (const int length : {1, 2, 3, 4, 6, 8, 11, 16, 24, 32, 48, 64}) {
        benchmark->Arg(length);
    }
}

} // namespace

BENCHMARK(BM_TextZuZahl_Decimal)->DenseRange(1, 11);
BENCHMARK(BM_FromChars_Decimal)->DenseRange(1, 11);
BENCHMARK(BM_TextZuZahl_DecimalMixed);
BENCHMARK(BM_FromChars_DecimalMixed);
BENCHMARK(BM_TextZuZahl_Hex);
BENCHMARK(BM_TextZuZahl_Invalid);
BENCHMARK(BM_FromChars_Invalid);
BENCHMARK_TEMPLATE(BM_TextZuZahl_Length, Padding::Blanks)->Apply(lengths);
BENCHMARK_TEMPLATE(BM_TextZuZahl_Length, Padding::Zeros)->Apply(lengths);
BENCHMARK_TEMPLATE(BM_TextZuZahl_Length, Padding::BlanksThenLetter)->Apply(lengths);
BENCHMARK_TEMPLATE(BM_TextZuZahl_Length, Padding::Digits)->Apply(lengths);

BENCHMARK_MAIN();
