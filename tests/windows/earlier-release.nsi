; SPDX-FileCopyrightText: 2026 Quobbel-Team
; SPDX-License-Identifier: GPL-3.0-or-later

; A stand-in for an installer of an earlier release, for test_installer: silent, it installs into
; the folder given with /D a program file and a file that the current release does not ship
; (styles\qwindowsvistastyle.dll), with an uninstaller that removes both, and the same entry in
; Windows' list of installed apps as the current installer writes. The files hold this script.
; makensis -DOUTFILE=PATH earlier-release.nsi

  Unicode true
  Target amd64-unicode
  Name "Quobbel"
  OutFile "${OUTFILE}"
  RequestExecutionLevel admin
  SilentInstall silent
  SilentUnInstall silent
  InstallDir "$PROGRAMFILES64\Quobbel"
  !define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quobbel"

Section
  SetOutPath "$INSTDIR\styles"
  File "/oname=qwindowsvistastyle.dll" "${__FILE__}"
  SetOutPath "$INSTDIR"
  File "/oname=pQuobbel1.exe" "${__FILE__}"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Quobbel"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "0.9"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
SectionEnd

Section "Uninstall"
  Delete "$INSTDIR\styles\qwindowsvistastyle.dll"
  RMDir "$INSTDIR\styles"
  Delete "$INSTDIR\pQuobbel1.exe"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
