;	tolvik.as: tolvik.dll (64 ビット版のランタイムでは tolvik64.dll、Linux の
;	ランタイムでは libtolvik.so) を HSP 3.x から使うための定義
;
;	  #include "tolvik.as"
;	  getroku s, 2000, 1, 1              ; s = "大安"、stat = 0
;	  mes "今日は" + rokuyo(y, m, d)     ; 六曜の名前。範囲外なら ""
;
;	範囲外 (年が標準版は 1994～2020、広範囲版 (1873-2100 フォルダのもの) は 1873～2100、
;	月が 1～12、日が 1～31 の外) では、getroku は stat = -1 で変数をそのままにし、
;	rokuyo は "" を返して stat = -1 にする。
;	名前は 先勝・友引・先負・仏滅・大安・赤口 のどれか (tolvik.dll の表にない日の
;	ための 不明 もあるが、今の表では返らない) で、ランタイムの文字コードで返る:
;	Shift_JIS 版のランタイムでは Shift_JIS、UTF-8 版のランタイム (hsp3utf)、
;	64 ビット版のランタイム (hsp3_64) と Linux のランタイムでは UTF-8。スクリプトの
;	"大安" と等しくなるのは、Shift_JIS 版のランタイムでは Shift_JIS のスクリプト、
;	UTF-8 版・64 ビット版では UTF-8 で書いたスクリプト (#cmpopt utf8 1。Shift_JIS の
;	スクリプトは日本語の Windows でだけ)、Linux では UTF-8 のスクリプト (hspcmp -i)。
;
;	モジュール: 32 ビットのランタイム (Shift_JIS 版・UTF-8 版) は tolvik.dll を、
;	64 ビット版のランタイムは tolvik64.dll を使う。両方をスクリプトの横に置いても
;	よい: どちらのランタイムも、もう一方には触れない (DLL は最初の呼び出しで
;	読み込まれ、そのランタイムが使うほうだけが読み込まれる)。Linux のコンパイラ
;	(_hsplinux を定義する) でコンパイルすると、./libtolvik.so を使う: カレント
;	フォルダのものなので、スクリプトの横に置いてスクリプトのフォルダで実行する
;	(ほかの場所に置くなら、下の tolvik_so でその場所を書く)。
;
;	名前: このファイルが使う名前は getroku、rokuyo と、tolvik で始まるもの
;	(前の _ は除いて) だけ。スクリプトはそれ以外のどんな名前でも、命令・関数・
;	マクロ・変数・ラベルに使える (HSP の命令やマクロの名前はモジュールの中にも
;	届くため)。
;
;	しくみ: HSP 3.x は変数を新しい形式の記録で渡すので、tolvik.dll が読む古い
;	形式の記録 (オフセット 16 にバッファへのポインタ) をここで一度だけ作り、
;	tolvik.dll にはこのモジュールのバッファ tolvik_answer に書かせてから、名前を
;	受け取る変数に代入する。64 ビット版のランタイムでは、tolvik64.dll に
;	tolvik_answer そのもの (var で渡る 64 ビットのアドレス) を渡す。varptr は
;	アドレスの下位 32 ビットしか返さないので、そこでは使わない。Linux の
;	ランタイムでも libtolvik.so に tolvik_answer そのものを渡す。
#ifndef __tolvik__
#define __tolvik__

;	モジュールのファイル名。スクリプトがインクルードの前に
;	  #define global tolvik_so "/home/pi/hsp/lib/libtolvik.so"
;	のように書けば、そのファイルを読み込む (tolvik_dll、tolvik64_dll も同じ)。
;	書かなければ次のもの。Linux の ./libtolvik.so はカレントフォルダのもの
;	(スクリプトの横のものではない)。Windows の名前だけのものは、ランタイムの
;	フォルダ、スクリプトのフォルダなど Windows が DLL を探す場所から読み込む。
#ifndef tolvik_so
#define global tolvik_so "./libtolvik.so"
#endif
#ifndef tolvik_dll
#define global tolvik_dll "tolvik.dll"
#endif
#ifndef tolvik64_dll
#define global tolvik64_dll "tolvik64.dll"
#endif

#module tolvik
#ifdef _hsplinux
#uselib tolvik_so
#func tolvik_call_linux "getroku" var, int, int, int
#else
#uselib tolvik_dll
#func tolvik_call "_getroku@16" var, int, int, int
#uselib tolvik64_dll
#func tolvik_call64 "getroku" var, int, int, int
#endif

;	最初の呼び出しで一度だけ、次のものを用意する。
;	  tolvik_answer  tolvik.dll が名前を書き込むバッファ (Shift_JIS の 4 バイトと 0)
;	  tolvik_x64     64 ビット版のランタイムなら 1 (hspstat の $40000)
;	  tolvik_record  tolvik.dll が読む記録 (Windows の 32 ビットのランタイムだけ): int 配列で、
;	                 要素 4 が tolvik_answer のアドレス
;	  tolvik_utf8    UTF-8 版・64 ビット版・Linux のランタイムなら 1 (hspstat の $20000)
;	  tolvik_names   UTF-8 版のランタイムで返す名前。添字は tolvik_answer の 4 バイト目
;	                 (名前の最後のバイト) で、tolvik.dll の 7 つの名前でみな違う。
#deffunc local tolvik_prepare
	sdim tolvik_answer, 8
#ifndef _hsplinux
	tolvik_x64 = (hspstat & $40000) != 0
	dim tolvik_record, 5
	if tolvik_x64 = 0 : tolvik_record(4) = varptr(tolvik_answer)
#endif
	tolvik_utf8 = (hspstat & $20000) != 0
	sdim tolvik_names, 8, 256
	tolvik_last = 0
	if tolvik_utf8 {
		;	名前は Unicode の符号位置から作るので、システムの文字コードに左右されない
		;	(UTF-8 版のランタイムの cnvwtos は UTF-16 を UTF-8 にする。cnvwtos のない
		;	Linux のランタイムでは UTF-8 のバイトを自分で作る)。
		;	             4 バイト目  符号位置       名前   (tolvik.dll の答え、Shift_JIS)
		tolvik_addname      $9F,      $5148, $52DD	; 先勝 (90 E6 8F 9F)
		tolvik_addname      $F8,      $53CB, $5F15	; 友引 (97 46 88 F8)
		tolvik_addname      $89,      $5148, $8CA0	; 先負 (90 E6 95 89)
		tolvik_addname      $C5,      $4ECF, $6EC5	; 仏滅 (95 A7 96 C5)
		tolvik_addname      $C0,      $5927, $5B89	; 大安 (91 E5 88 C0)
		tolvik_addname      $FB,      $8D64, $53E3	; 赤口 (90 D4 8C FB)
		tolvik_addname      $BE,      $4E0D, $660E	; 不明 (95 73 96 BE)
	}
	tolvik_ready = 1
	return

;	tolvik_names(key) に、UTF-16 の 2 文字 c1 c2 を UTF-8 にしたものを入れる。
#ifdef _hsplinux
;	どの名前の文字も U+0800～U+FFFF なので、UTF-8 では 1 文字 3 バイト。
#deffunc local tolvik_addname int tolvik_key, int tolvik_c1, int tolvik_c2, local tolvik_bytes
	sdim tolvik_bytes, 8				; 6 バイトと終わりの 0
	poke tolvik_bytes, 0, $E0 | (tolvik_c1 >> 12)
	poke tolvik_bytes, 1, $80 | ((tolvik_c1 >> 6) & $3F)
	poke tolvik_bytes, 2, $80 | (tolvik_c1 & $3F)
	poke tolvik_bytes, 3, $E0 | (tolvik_c2 >> 12)
	poke tolvik_bytes, 4, $80 | ((tolvik_c2 >> 6) & $3F)
	poke tolvik_bytes, 5, $80 | (tolvik_c2 & $3F)
	tolvik_names(tolvik_key) = tolvik_bytes
	return
#else
#deffunc local tolvik_addname int tolvik_key, int tolvik_c1, int tolvik_c2, local tolvik_utf16
	dim tolvik_utf16, 2				; 2 文字と終わりの 0
	wpoke tolvik_utf16, 0, tolvik_c1
	wpoke tolvik_utf16, 2, tolvik_c2
	tolvik_names(tolvik_key) = cnvwtos(tolvik_utf16)
	return
#endif

;	tolvik_ask 年, 月, 日: tolvik.dll (64 ビット版では tolvik64.dll、Linux では
;	libtolvik.so) にその日の名前を tolvik_answer へ書かせる。stat はその答え。
;	命令でなくマクロなので、呼び出しの手間が増えない。
#ifdef _hsplinux
#define tolvik_ask(%1, %2, %3) tolvik_call_linux tolvik_answer, %1, %2, %3
#else
#define tolvik_ask(%1, %2, %3) if tolvik_x64 { tolvik_call64 tolvik_answer, %1, %2, %3 } else { tolvik_call tolvik_record, %1, %2, %3 }
#endif

;	getroku 変数, 年, 月, 日: その日の六曜の名前を変数に代入する。
;	stat は tolvik.dll の答えのまま (0 か、範囲外で -1)。
#deffunc getroku var tolvik_text, int tolvik_year, int tolvik_month, int tolvik_day
	if tolvik_ready = 0 : tolvik_prepare
	tolvik_ask tolvik_year, tolvik_month, tolvik_day
	if stat = 0 {
		if tolvik_utf8 {
			;	名前なら tolvik_names から、名前でない (4 バイト目が 0 の) 答えならそのまま。
			;	4 バイト目を 0 に戻すので、次の答えが 1 バイトでも前の名前と取り違えない。
			tolvik_last = peek(tolvik_answer, 3) : poke tolvik_answer, 3, 0
			if tolvik_last { tolvik_text = tolvik_names(tolvik_last) } else { tolvik_text = tolvik_answer }
		} else {
			tolvik_text = tolvik_answer
		}
	}
	return

;	rokuyo(年, 月, 日): その日の六曜の名前。範囲外なら "" (stat は getroku と同じ)。
#defcfunc rokuyo int tolvik_year, int tolvik_month, int tolvik_day
	if tolvik_ready = 0 : tolvik_prepare
	tolvik_ask tolvik_year, tolvik_month, tolvik_day
	if stat : return ""
	if tolvik_utf8 = 0 : return tolvik_answer
	tolvik_last = peek(tolvik_answer, 3) : poke tolvik_answer, 3, 0	; getroku と同じ
	if tolvik_last : return tolvik_names(tolvik_last)
	return tolvik_answer

#global

#endif
