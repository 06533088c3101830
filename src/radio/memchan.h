// Memory channel records and the operations every editor uses on them.
// Channel indexes are 0-based; out-of-range indexes are refused quietly.
#pragma once

#include "ft50.h"

// The header's channel count, bounded by what the tables hold (0..110).
int GetNumMemChans(const FT50DATAFILE* doc);

FT50MCHN* GetMemChan(FT50DATAFILE* doc, int i);
const FT50MCHN* GetMemChan(const FT50DATAFILE* doc, int i);
unsigned char* GetMemInfo(FT50DATAFILE* doc, int i);
const unsigned char* GetMemInfo(const FT50DATAFILE* doc, int i);

int GetMemChanUsedBit(const FT50DATAFILE* doc, int i);
void SetMemChanUsedBit(FT50DATAFILE* doc, int i, int v);
int GetMemChanMaskBit(const FT50DATAFILE* doc, int i);
void SetMemChanMaskBit(FT50DATAFILE* doc, int i, int v);

void SwapMemChans(FT50DATAFILE* doc, int a, int b);
void CopyMemChan(FT50DATAFILE* doc, int dst, int src);
void ClearMemChan(FT50DATAFILE* doc, int i);

void ChanAlphaToAscii(char* text, const FT50MCHN* rec);  // 4 characters + NUL
void AsciiToChanAlpha(FT50MCHN* rec, const char* text);

long GetRxFreq(const FT50MCHN* rec);
long GetShiftFreq(const unsigned char* field);
long GetTxFreq(const FT50MCHN* rec);
int GetRxRefFreq(const FT50MCHN* rec);
int GetTxRefFreq(const FT50MCHN* rec);
int GetCTCSSNdx(int tone);

void SyncChangesToMemory(FT50DATAFILE* doc);
void SyncMemCommon(FT50DATAFILE* doc);

// After a clone read: every channel in use gets its alpha tag as text, every
// other channel an empty text.
void RebuildAlphaTexts(FT50DATAFILE* doc);
