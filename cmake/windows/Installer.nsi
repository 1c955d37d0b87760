; Quorvale for one user, without administrator rights, made by
; cmake/windows/MakeInstaller.cmake (which defines VERSION, ROOT, ICON,
; REMOVAL, SIZE_KB and OUTPUT). It installs the installed layout's folder into
; %LOCALAPPDATA%\Programs\Quorvale, adds the Start menu's entry and the
; uninstaller that Windows' list of programs offers. The uninstaller removes
; what was installed and leaves the player's settings (%APPDATA%\Quorvale)
; and record of play (%LOCALAPPDATA%\Quorvale). Nothing is downloaded.
; A 64-bit installer for the 64-bit game: it runs where the game runs, also
; under a Wine without its 32-bit half.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvale"
!define PLAYER_REWARDS "$APPDATA\Quorvale\Rewards"

Name "Quorvale"
OutFile "${OUTPUT}"
InstallDir "$LOCALAPPDATA\Programs\Quorvale"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\Quorvale.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; NSIS's own texts in the game's languages, chosen by Windows' language.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "Dutch"
!insertmacro MUI_LANGUAGE "PortugueseBR"

Section
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File /r "${ROOT}/*"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Quorvale.lnk" "$INSTDIR\Quorvale.exe" "" "$INSTDIR\Quorvale.exe" 0
  ; The folder the help names for the player's own pictures and sounds.
  CreateDirectory "${PLAYER_REWARDS}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Quorvale"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Quorvale developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Quorvale.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  !include "${REMOVAL}"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Quorvale.lnk"
  ; Only while the player has put nothing there.
  RMDir "${PLAYER_REWARDS}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
