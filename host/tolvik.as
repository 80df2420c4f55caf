;	tolvik.as: tolvik.dll を HSP 3.x から使うための定義
;
;	  #include "tolvik.as"
;	  getroku s, 2000, 1, 1              ; s = "大安"、stat = 0
;	  mes "今日は" + rokuyo(y, m, d)     ; 六曜の名前。範囲外なら ""
;
;	範囲外 (年が標準版は 1994～2020、広範囲版 wide\tolvik.dll は 1873～2100、
;	月が 1～12、日が 1～31 の外) では、getroku は stat = -1 で変数をそのままにし、
;	rokuyo は "" を返す。
;	名前はランタイムの文字コードで返る: Shift_JIS 版のランタイムでは Shift_JIS、
;	UTF-8 版のランタイム (hsp3utf) では UTF-8。どちらもスクリプトの "大安" と等しい。
;
;	しくみ: HSP 3.x は変数を新しい形式の記録で渡すので、tolvik.dll が読む古い
;	形式の記録 (オフセット 16 にバッファへのポインタ) をここで一度だけ作り、
;	tolvik.dll にはこのモジュールのバッファ answer に書かせてから、名前を
;	受け取る変数に代入する。
#ifndef __tolvik__
#define __tolvik__

#module tolvik
#uselib "tolvik.dll"
#func _getroku "_getroku@16" var, int, int, int

;	最初の呼び出しで一度だけ、次のものを用意する。
;	  answer  tolvik.dll が名前を書き込むバッファ (Shift_JIS の 4 バイトと 0)
;	  rec     tolvik.dll が読む記録: int 配列で、要素 4 が answer のアドレス
;	  utf8    UTF-8 版のランタイムなら 1 (hspstat の $20000)
;	  name    UTF-8 版のランタイムで返す名前。添字は answer の 4 バイト目
;	          (名前の最後のバイト) で、tolvik.dll の 7 つの答えでみな違う。
#deffunc local prepare
	sdim answer, 8
	dim rec, 5 : rec(4) = varptr(answer)
	utf8 = (hspstat & $20000) != 0
	sdim name, 8, 256
	if utf8 {
		;	名前は Unicode の符号位置から作るので、システムの文字コードに左右されない
		;	(UTF-8 版のランタイムの cnvwtos は UTF-16 を UTF-8 にする)。
		;	        4 バイト目  符号位置       名前   (tolvik.dll の答え、Shift_JIS)
		addname      $9F,      $5148, $52DD	; 先勝 (90 E6 8F 9F)
		addname      $F8,      $53CB, $5F15	; 友引 (97 46 88 F8)
		addname      $89,      $5148, $8CA0	; 先負 (90 E6 95 89)
		addname      $C5,      $4ECF, $6EC5	; 仏滅 (95 A7 96 C5)
		addname      $C0,      $5927, $5B89	; 大安 (91 E5 88 C0)
		addname      $FB,      $8D64, $53E3	; 赤口 (90 D4 8C FB)
		addname      $BE,      $4E0D, $660E	; 不明 (95 73 96 BE)
	}
	ready = 1
	return

;	name(key) に、UTF-16 の 2 文字 c1 c2 を UTF-8 にしたものを入れる。
#deffunc local addname int key, int c1, int c2, local utf16
	dim utf16, 2				; 2 文字と終わりの 0
	wpoke utf16, 0, c1
	wpoke utf16, 2, c2
	name(key) = cnvwtos(utf16)
	return

;	getroku 変数, 年, 月, 日: その日の六曜の名前を変数に代入する。
;	stat は tolvik.dll の答えのまま (0 か、範囲外で -1)。
#deffunc getroku var text, int year, int month, int day
	if ready = 0 : prepare
	_getroku rec, year, month, day
	if stat = 0 {
		if utf8 { text = name(peek(answer, 3)) } else { text = answer }
	}
	return

;	rokuyo(年, 月, 日): その日の六曜の名前。範囲外なら ""。
#defcfunc rokuyo int year, int month, int day
	if ready = 0 : prepare
	_getroku rec, year, month, day
	if stat : return ""
	if utf8 : return name(peek(answer, 3))
	return answer

#global

#endif
