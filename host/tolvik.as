;	tolvik.as: tolvik.dll を HSP 3.x から使うための定義
;	  #include "tolvik.as"
;	  getroku s, 2000, 1, 1    ; s = "大安", stat = 0
;	範囲外 (標準版は 1994年～2020年、広範囲版 wide\tolvik.dll は 1873年～2100年、1～12月、1～31日の外) では stat = -1 で、文字列型の s はそのまま。
;
;	HSP 3.x は変数を新しい形式の記録で渡すため、tolvik.dll が読む古い形式の
;	記録 (16 バイト目に文字列バッファへのポインタ) をここで作って渡す。
#ifndef __tolvik__
#define __tolvik__

#module tolvik
#uselib "tolvik.dll"
#func _getroku "_getroku@16" var, int, int, int

#deffunc getroku var text, int year, int month, int day, local rec
	dim rec, 8
	if vartype(text) != 2 : sdim text, 64
	rec(4) = varptr(text)
	_getroku rec, year, month, day
	return stat
#global

#endif
