; The Quorlin installer for Windows, made by scripts/package-windows.sh with
; Debian's makensis:
;   makensis -DVERSION=1.07 -DSTAGE=DIR -DOUTFILE=FILE quorlin.nsi
; STAGE holds the files to install: quorlin.exe, quorlin-cli.exe, the help
; file, the read-me and the licence.
;
; It installs the programs into Program Files, adds a Start-menu entry,
; opens .rdf and .tpl files with quorlin.exe under the program's own type
; names, and registers an uninstaller.  The uninstaller removes exactly what
; was installed: the user's radio files, the settings in %APPDATA%\Quorlin
; and the backups of what was read from the radio stay where they are.
; Neither replaces nor removes the program while a copy of it runs: each
; asks for it to be closed first (silently, with /S, it waits for it).
; "/S" installs and uninstalls without a window.

; A 64-bit installer for the 64-bit programs (it runs where they run).
Target amd64-unicode
SetCompressor /SOLID lzma

!ifndef VERSION
  !error "VERSION is not set"
!endif
!ifndef STAGE
  !error "STAGE is not set"
!endif
!ifndef OUTFILE
  !define OUTFILE "quorlin-${VERSION}-setup.exe"
!endif

!include "MUI2.nsh"

!define APPNAME "Quorlin"
!define UNINSTKEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorlin"
; The program's own file types.
!define RDFTYPE "Quorlin.RadioDataFile"
!define TPLTYPE "Quorlin.RadioTemplateFile"

Name "${APPNAME} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${APPNAME}"
InstallDirRegKey HKLM "Software\${APPNAME}" "InstallDir"
RequestExecutionLevel admin
BrandingText "${APPNAME} ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "${APPNAME}"
VIAddVersionKey "FileDescription" "${APPNAME} ${VERSION} Setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" ""

!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\quorlin.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start Quorlin"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!insertmacro MUI_PAGE_WELCOME
!define MUI_LICENSEPAGE_TEXT_TOP "Quorlin is free software. You may use it for any purpose; the licence below says on what terms you may share and change it."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Click Next to continue."
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; A file type: TYPE with its description, icon and open command, and the
; extension opened with it.
!macro RegisterType EXT TYPE DESCRIPTION
  WriteRegStr HKCR "${TYPE}" "" "${DESCRIPTION}"
  WriteRegStr HKCR "${TYPE}\DefaultIcon" "" "$INSTDIR\quorlin.exe,0"
  WriteRegStr HKCR "${TYPE}\shell\open\command" "" '"$INSTDIR\quorlin.exe" "%1"'
  WriteRegStr HKCR "${EXT}" "" "${TYPE}"
  WriteRegStr HKCR "${EXT}\OpenWithProgids" "${TYPE}" ""
!macroend

; Takes the type away; the extension only where it still names this
; program's type (another program may have taken it over since).
!macro UnregisterType EXT TYPE
  DeleteRegKey HKCR "${TYPE}"
  DeleteRegValue HKCR "${EXT}\OpenWithProgids" "${TYPE}"
  ReadRegStr $0 HKCR "${EXT}" ""
  StrCmp $0 "${TYPE}" 0 +2
    DeleteRegValue HKCR "${EXT}" ""
  DeleteRegKey /ifempty HKCR "${EXT}\OpenWithProgids"
  DeleteRegKey /ifempty HKCR "${EXT}"
!macroend

; A running Quorlin keeps quorlin.exe open, so it could be neither replaced
; nor removed, and a copy whose files went would be left running.  Its main
; window (class "FT50MainWin") tells that one runs.  The user is asked to
; close it; a silent run waits up to a minute for it, then gives up with
; exit status 2 and changes nothing.
!macro WaitForQuorlinClosed UN
Function ${UN}WaitForQuorlinClosed
  StrCpy $1 0
  check:
    FindWindow $0 "FT50MainWin"
    StrCmp $0 0 closed
    IfSilent 0 ask
      IntOp $1 $1 + 1
      IntCmp $1 120 giveup 0 giveup
      Sleep 500
      Goto check
    ask:
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "Quorlin is running. Close it (save your changes first), then click Retry." \
        /SD IDCANCEL IDRETRY check
    giveup:
      SetErrorLevel 2
      Quit
  closed:
FunctionEnd
!macroend
!insertmacro WaitForQuorlinClosed ""
!insertmacro WaitForQuorlinClosed "un."

Function .onInit
  SetShellVarContext all
  SetRegView 64
  Call WaitForQuorlinClosed
FunctionEnd

Function un.onInit
  SetShellVarContext all
  SetRegView 64
  Call un.WaitForQuorlinClosed
FunctionEnd

Section "Quorlin" SecMain
  SectionIn RO
  SetOutPath "$INSTDIR"
  File "${STAGE}\quorlin.exe"
  File "${STAGE}\quorlin-cli.exe"
  File "${STAGE}\quorlin.hlp"
  !if /FileExists "${STAGE}/quorlin.html"
    File "${STAGE}\quorlin.html"
  !endif
  File "${STAGE}\README.txt"
  !if /FileExists "${STAGE}/locale"
    SetOutPath "$INSTDIR\locale"
    File /r "${STAGE}\locale\*"
    SetOutPath "$INSTDIR"
  !endif
  File "${STAGE}\LICENSE.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateDirectory "$SMPROGRAMS\${APPNAME}"
  CreateShortcut "$SMPROGRAMS\${APPNAME}\${APPNAME}.lnk" "$INSTDIR\quorlin.exe" "" "$INSTDIR\quorlin.exe" 0
  CreateShortcut "$SMPROGRAMS\${APPNAME}\Uninstall ${APPNAME}.lnk" "$INSTDIR\uninstall.exe"

  !insertmacro RegisterType ".rdf" "${RDFTYPE}" "Quorlin radio data file"
  !insertmacro RegisterType ".tpl" "${TPLTYPE}" "Quorlin radio template file"
  WriteRegStr HKCR "Applications\quorlin.exe\shell\open\command" "" '"$INSTDIR\quorlin.exe" "%1"'
  WriteRegStr HKCR "Applications\quorlin.exe\SupportedTypes" ".rdf" ""
  WriteRegStr HKCR "Applications\quorlin.exe\SupportedTypes" ".tpl" ""

  WriteRegStr HKLM "Software\${APPNAME}" "InstallDir" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTKEY}" "DisplayName" "${APPNAME}"
  WriteRegStr HKLM "${UNINSTKEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTKEY}" "DisplayIcon" "$INSTDIR\quorlin.exe,0"
  WriteRegStr HKLM "${UNINSTKEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTKEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTKEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTKEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTKEY}" "NoRepair" 1

  ; Explorer shows the new icons and "open" commands at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  ; Only the files this installer put there; a folder that still holds
  ; something else (a file the user kept beside the program) stays.
  Delete "$INSTDIR\quorlin.exe"
  Delete "$INSTDIR\quorlin-cli.exe"
  Delete "$INSTDIR\quorlin.hlp"
  Delete "$INSTDIR\quorlin.html"
  Delete "$INSTDIR\README.txt"
  RMDir /r "$INSTDIR\locale"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\${APPNAME}\${APPNAME}.lnk"
  Delete "$SMPROGRAMS\${APPNAME}\Uninstall ${APPNAME}.lnk"
  RMDir "$SMPROGRAMS\${APPNAME}"

  !insertmacro UnregisterType ".rdf" "${RDFTYPE}"
  !insertmacro UnregisterType ".tpl" "${TPLTYPE}"
  DeleteRegKey HKCR "Applications\quorlin.exe"
  DeleteRegKey HKLM "${UNINSTKEY}"
  DeleteRegKey HKLM "Software\${APPNAME}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
