# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# quobbel_windows_icon(TARGET PNG ICO): a target that makes the Windows icon file ICO from the
# picture PNG, at its own size and scaled up pixel for pixel to 64, 128 and 256 pixels, for the
# larger views of Explorer (ImageMagick). Windows scales the smaller ones down itself.
function(quobbel_windows_icon target png ico)
    find_program(QUOBBEL_CONVERT convert REQUIRED DOC "ImageMagick's convert, for the icon file")
    add_custom_command(OUTPUT ${ico}
        COMMAND ${QUOBBEL_CONVERT} ${png}
                ( -clone 0 -scale 64x64 ) ( -clone 0 -scale 128x128 )
                ( -clone 0 -scale 256x256 ) -strip ${ico}
        DEPENDS ${png}
        COMMENT "Making the Windows icon file from ${png}"
        VERBATIM)
    add_custom_target(${target} DEPENDS ${ico})
endfunction()
