// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace quobbel {

// Whether a character can turn round or move the text around it in the Unicode bidirectional
// algorithm: a right-to-left letter (class R or AL), an Arabic number (AN), an explicit
// directional control (embeddings, overrides, isolates and their ends), a paragraph separator (B)
// or a segment separator (S). Every other character keeps a left-to-right text as it is.
bool istRichtungswirksam(char32_t zeichen);

// Whether a character is a combining mark (general category Mn, Mc or Me), which is drawn on the
// character before it.
bool istKombinierend(char32_t zeichen);

// Whether a character shows nothing of its own where a text system does not mean to draw it
// (Default_Ignorable_Code_Point): format characters such as U+200F or U+200B, joiners,
// variation selectors, tags.
bool istUnsichtbar(char32_t zeichen);

} // namespace quobbel
