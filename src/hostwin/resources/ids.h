/* The ids of the Windows program's resources: the icon, the menu commands
   and every control id the dialog templates give their controls.  Plain
   #defines, so the resource compiler (windres) and C++ can both read them.

   The forms keep their own constants for the control and command ids (as
   constexpr, which the resource compiler cannot read); these names carry an
   ID_ or IDM_ prefix so the two sets can be included together, and
   tests/hostwin/resources/ids_check.h asserts that each pair is equal.

   Templates, the menu and the accelerator table are named resources:
   DLGMAIN, DLGABOUT, ..., MAINMENU, MAINACCEL, looked up by name (FindResource
   compares names without regard to case, so "DlgMain" finds DLGMAIN). */
#ifndef QUORLIN_HOSTWIN_RESOURCES_IDS_H
#define QUORLIN_HOSTWIN_RESOURCES_IDS_H

/* ------------------------------------------------------------ the icon */
/* The program's icon: id 1, the first icon group, which Explorer shows for
   the executable; the same picture is also named QUORLIN and FT50ICON. */
#define IDI_QUORLIN 1

/* --------------------------------------------- main menu commands (WM_COMMAND) */
#define IDM_ABOUT 1
#define IDM_FILENEW 4
#define IDM_FILEOPEN 5
#define IDM_FILESAVE 6
#define IDM_FILESAVEAS 7
#define IDM_FILEPRINT 8
#define IDM_EXIT 101
#define IDM_HELPCONTENTS 102
#define IDM_HELPSEARCH 103
#define IDM_HELPHOWTO 104
#define IDM_GETDATA 105
#define IDM_SENDDATA 106
#define IDM_COMSETUP 107
#define IDM_VFOB144 108
#define IDM_CREATETEMPLATE 109
#define IDM_VFOA144 110
#define IDM_VFOA300 111
#define IDM_MEMVIEW 112
#define IDM_MEMMERGE 113
#define IDM_CODEMEM 114
#define IDM_VFOA430 115
#define IDM_PAGEOPTIONS 116
#define IDM_AUTODIAL 117
#define IDM_VFOA800 118
#define IDM_VFOB300 121
#define IDM_VFOB430 122
#define IDM_VFOB800 123
#define IDM_HOMEVHF 124
#define IDM_HOMEUHF 125
#define IDM_FILEOPENBACKUP 126
#define IDM_MEMIMPORT 140
#define IDM_MEMEXPORT 141
#define IDM_EDITUNDO 150
#define IDM_EDITREDO 151
/* File: the files opened last; the host shows only those it has. */
#define IDM_FILERECENT1 160
#define IDM_FILERECENT2 161
#define IDM_FILERECENT3 162
#define IDM_FILERECENT4 163
#define IDM_LANGUAGE_SYSTEM 170
#define IDM_LANGUAGE_EN 171
#define IDM_LANGUAGE_DE 172
#define IDM_LANGUAGE_FR 173
#define IDM_LANGUAGE_ES 174
#define IDM_LANGUAGE_IT 175
#define IDM_LANGUAGE_JA 176

/* ------------------------------------------------- shared by the dialogs */
/* IDOK (1) and IDCANCEL (2) are Windows' own; Help is 998 in every dialog
   (windows.h gives IDHELP another value, 9). */
#define ID_HELPBUTTON 998
/* A static text or group box no form addresses. */
#define ID_NONE (-1)

/* ---------------------------------------------- DLGMAIN, the settings form */
#define ID_RXSAVER 102
#define ID_APO 103
#define ID_LOCKS 104
#define ID_SCANRESUME 105
#define ID_LAMPMODE 106
#define ID_COMMENT 107
#define ID_LOCKED 108
#define ID_TOT 112
#define ID_ARTSGROUP 113
#define ID_AUTORXMODE 114
#define ID_TXSAVER 115
#define ID_BCLO 116
#define ID_ARS 117
#define ID_KEYBEEP 118
#define ID_GENCOV 119
#define ID_SCANLAMP 120
#define ID_ARTSMODE 121
#define ID_BUSYLED 122
#define ID_ARTSFAST 123
#define ID_REVHMRV 125
#define ID_MONTCALL 126
#define ID_MEMONLY 127
#define ID_SUBDISPLAY 128
#define ID_RPTTRACK 129
#define ID_ARTSBEEP 130

/* ------------------------------------------------------------- DLGABOUT */
#define ID_ABOUT_NAME 101
#define ID_ABOUT_VERSION 102
#define ID_ABOUT_LICENSE 103

/* --------------------------------------------------------- DLGSETUPPORT */
#define ID_PORTLIST 101
#define ID_PORT_FIND 102
#define ID_PORT_FIND_STATUS 103

/* ----------------------- DLGREADFT50, DLGWRITEFT50 and DLGCREATETEMPLATE */
#define ID_PCBAR 101
#define ID_USE_TEMPLATE 102
#define ID_BROWSE_TEMPLATE 103
#define ID_TEMPLATE_NAME 104
#define ID_LAST_STEP 105
#define ID_READ_HEADING 125
#define ID_TPL_SAVE 101
#define ID_TPL_NAME 102

/* ------------------------------------------------------- DLGPAGEOPTIONS */
#define ID_PAGE_CALLSIGN 102
#define ID_PAGE_BEEP 103
#define ID_PAGE_ANSWERBACK 104
#define ID_PAGE_SPEED 105
#define ID_PAGE_DELAY 106
#define ID_PAGE_CWACTIVE 108
#define ID_PAGE_RINGER 110

/* --------------------------------------------------------- DLGPAGECODES */
#define ID_CODE_PERSONAL 101
#define ID_CODE_ROW1 201
#define ID_CODE_ROW2 202
#define ID_CODE_ROW3 203
#define ID_CODE_ROW4 204
#define ID_CODE_ROW5 205
#define ID_CODE_ROW6 206
#define ID_DECODE_ROW1 301
#define ID_DECODE_ROW2 302
#define ID_DECODE_ROW3 303
#define ID_DECODE_ROW4 304
#define ID_DECODE_ROW5 305
#define ID_DECODE_ROW6 306

/* ---------------------------------------------------------- DLGAUTODIAL */
#define ID_DIAL_STARPOUND 101
#define ID_DIAL_NUMBER1 301
#define ID_DIAL_NUMBER2 302
#define ID_DIAL_NUMBER3 303
#define ID_DIAL_NUMBER4 304
#define ID_DIAL_NUMBER5 305
#define ID_DIAL_NUMBER6 306
#define ID_DIAL_NUMBER7 307
#define ID_DIAL_NUMBER8 308
#define ID_DIAL_NUMBER9 309

/* ------------------------------------------------------- DLGREVIEWWRITE */
#define ID_REVIEW_SUMMARY 101
#define ID_REVIEW_CHANGES 102
#define ID_REVIEW_DONTSHOW 103

/* -------------------------------------------------------- DLGSORTMEMORY */
#define ID_SORT_KEY 101
#define ID_SORT_KEY_LABEL 102
#define ID_SORT_WHAT 103
/* -------------------------------------------------------- DLGFINDMEMORY */
#define ID_FIND_TEXT 101
#define ID_FIND_TEXT_LABEL 102
/* -------------------------------------------------------- DLGLISTMEMORY */
#define ID_ML_LIST 101
#define ID_ML_DELETE 102
#define ID_ML_UP 103
#define ID_ML_DOWN 104
#define ID_ML_INSERT 105
#define ID_ML_OK 106
#define ID_ML_CLEAR 107
#define ID_ML_UNDO 108
#define ID_ML_REDO 115
#define ID_ML_COPY 109
#define ID_ML_CUT 110
#define ID_ML_PASTE 111
#define ID_ML_SORT 112
#define ID_ML_FIND 113
#define ID_ML_FINDNEXT 114
/* Edit is the default button (IDOK), so Enter edits the selected line. */
#define ID_ML_EDIT 1

/* -------------------------------------------------------- DLGEDITMEMORY */
#define ID_EM_RECEIVE 101
#define ID_EM_TRANSMIT 102
#define ID_EM_MINUS 103
#define ID_EM_PLUS 104
#define ID_EM_SPLIT 105
#define ID_EM_TONEMODE 106
#define ID_EM_RXMODEGROUP 107
#define ID_EM_CTCSS 108
#define ID_EM_DCS 109
#define ID_EM_COMMENT 110
#define ID_EM_HIGH 111
#define ID_EM_LOWPOWER 112
#define ID_EM_STEP 113
#define ID_EM_ALPHA 114
#define ID_EM_SHOW 115
#define ID_EM_PAGING 116
#define ID_EM_CODEMEM 117
#define ID_EM_RXMODE 118
#define ID_EM_SKIP 119
#define ID_EM_MASK 120
#define ID_EM_SHIFTGROUP 123
#define ID_EM_SHIFT 124
#define ID_EM_COMMENTGROUP 200
#define ID_EM_ALPHAGROUP 201

/* ---------------------------------------------------- DLGIMPORTCHANNELS */
#define ID_IMPORT_ROWS 101
#define ID_IMPORT_ROWS_LABEL 102
#define ID_IMPORT_SUMMARY 103
#define ID_IMPORT_REPLACE 104
#define ID_IMPORT_PLACE 105
#define ID_IMPORT_PLACE_LABEL 106

/* ---------------------------------------------------------- DLGMERGEMEM */
#define ID_MERGE_RADIOTYPE 101
#define ID_MERGE_AVAILABLE 102
#define ID_MERGE_SELECTED 103
#define ID_MERGE_KEY 104
#define ID_MERGE_USEKEY 105
#define ID_MERGE_HAMONLY 106
#define ID_MERGE_START 107
#define ID_MERGE_OVERWRITE 108

/* ---------------------------------------------------------- DLGPRINTING */
#define ID_PRINT_NAME 101
#define ID_PRINT_PAGE 102
#define ID_PRINT_COPY 103

#endif
