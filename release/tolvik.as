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
;	スクリプトだけで答える形: HSP3Dish では、tolvik.as はプラグインを使わず、広範囲版と
;	同じ答えを HSP のスクリプトだけで返す (hsp3dish.as を tolvik.as より前に
;	インクルードしたスクリプトで。後にすると、最初の呼び出しで直し方を告げて終わる)。
;	ほかのランタイムでも、インクルードの前に
;	  #define global tolvik_script
;	と書けば、この形になる (DLL を横に置かない 1 つの exe、libtolvik.so のない
;	Linux など)。表は tolvikdata.as にあり、コンパイルするときに tolvik.as の横に
;	要る (実行するときには要らない)。答えは広範囲版と同じ (1873～2100年、29～31 日の
;	埋め草も)。表は最初の呼び出しで一度だけ作るので、tolvik.as はスクリプトの
;	どこでインクルードしてもよい。どちらの形になったかは、インクルードの後で
;	マクロ tolvik_script が定義されているかで分かる (この形なら定義されている)。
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

#ifdef _HSP3DISH
#ifndef tolvik_script
#define global tolvik_script
#endif
#endif

#ifdef tolvik_script
#module tolvik
#include "tolvikdata.as"

;	スクリプトだけで答える形。最初の呼び出しで、tolvik_start が一度だけ次のものを
;	用意する (インクルードした行は通らなくてよい: end の後やスクリプトの終わりで
;	インクルードしても、goto で飛び越しても答える)。呼び出しはどれも、表を
;	1 要素読むだけで答える。
;	  tolvik_rows    tolvikdata.as の表 (int の配列、1 か月 1 要素)
;	  tolvik_six     六曜の番号 0～5 の名前 (ランタイムの文字コード)
;	  tolvik_names   tolvik_code_at の値 (6 で割った余りが六曜の番号) ごとの名前
;	  tolvik_stat    stat そのもの (mref): rokuyo はこれに代入して stat を決める
;	  tolvik_last    最後の年。用意するまでは 0 なので、どの日付も範囲の外に見え、
;	                 そこで用意する。呼び出しのたびに用意したかを確かめる手間がない。
#deffunc local tolvik_start
	tolvik_fill
	tolvik_utf8 = (hspstat & $20000) != 0
	sdim tolvik_six, 8, 6
	;	       番号  符号位置         Shift_JIS のバイト   名前
	tolvik_name    0,  $5148, $52DD,   $90E6, $8F9F		; 先勝
	tolvik_name    1,  $53CB, $5F15,   $9746, $88F8		; 友引
	tolvik_name    2,  $5148, $8CA0,   $90E6, $9589		; 先負
	tolvik_name    3,  $4ECF, $6EC5,   $95A7, $96C5		; 仏滅
	tolvik_name    4,  $5927, $5B89,   $91E5, $88C0		; 大安
	tolvik_name    5,  $8D64, $53E3,   $90D4, $8CFB		; 赤口
	sdim tolvik_names, 8, tolvik_code_limit
	repeat tolvik_code_limit
		tolvik_names(cnt) = tolvik_six(cnt \ 6)
	loop
	tolvik_stat = 0
	mref tolvik_stat, 64
	tolvik_last = tolvik_last_year
	return

;	tolvik_six(番号) に名前を入れる: UTF-8 のランタイムでは 2 文字の符号位置
;	c1 c2 (どれも U+0800～U+FFFF なので 1 文字 3 バイト) から作った UTF-8 を、
;	Shift_JIS のランタイムでは 2 文字のバイト s1 s2 を。システムの文字コードに
;	左右されず、プラグインを使う形と同じバイトになる。UTF-8 の作り方は、
;	プラグインを使う形の Linux 版の tolvik_addname と同じ (そちらの .ax を
;	この形がないときと同じに保つため、共有しない。直すなら両方を)。
#deffunc local tolvik_name int tolvik_code, int tolvik_c1, int tolvik_c2, int tolvik_s1, int tolvik_s2, local tolvik_bytes
	sdim tolvik_bytes, 8
	if tolvik_utf8 {
		poke tolvik_bytes, 0, $E0 | (tolvik_c1 >> 12)
		poke tolvik_bytes, 1, $80 | ((tolvik_c1 >> 6) & $3F)
		poke tolvik_bytes, 2, $80 | (tolvik_c1 & $3F)
		poke tolvik_bytes, 3, $E0 | (tolvik_c2 >> 12)
		poke tolvik_bytes, 4, $80 | ((tolvik_c2 >> 6) & $3F)
		poke tolvik_bytes, 5, $80 | (tolvik_c2 & $3F)
	} else {
		poke tolvik_bytes, 0, tolvik_s1 >> 8
		poke tolvik_bytes, 1, tolvik_s1 & $FF
		poke tolvik_bytes, 2, tolvik_s2 >> 8
		poke tolvik_bytes, 3, tolvik_s2 & $FF
	}
	tolvik_six(tolvik_code) = tolvik_bytes
	return

;	tolvik_outside(年, 月, 日): 答えない日付 (範囲外か、まだ用意していない) なら 1。
#define ctype tolvik_outside(%1, %2, %3) (((%1) < tolvik_first_year) | ((%1) > tolvik_last) | ((%2) < 1) | ((%2) > 12) | ((%3) < 1) | ((%3) > 31))

;	getroku 変数, 年, 月, 日: その日の六曜の名前を変数に代入し、stat = 0。
;	範囲外なら変数はそのままで stat = -1。
#deffunc getroku var tolvik_text, int tolvik_year, int tolvik_month, int tolvik_day
	if tolvik_outside(tolvik_year, tolvik_month, tolvik_day) {
		if tolvik_last : return -1
		tolvik_start
		getroku tolvik_text, tolvik_year, tolvik_month, tolvik_day
		return stat
	}
	tolvik_row = tolvik_month_of(tolvik_year, tolvik_month)
	tolvik_text = tolvik_names(tolvik_code_at(tolvik_row, tolvik_day))
	return 0

;	rokuyo(年, 月, 日): その日の六曜の名前。範囲外なら "" (stat は getroku と同じ)。
;	getroku を呼ばずに同じ表を引く (関数の中の命令の呼び出しは、それだけで
;	1 回の答えほどの手間になる)。
#defcfunc rokuyo int tolvik_year, int tolvik_month, int tolvik_day
	if tolvik_outside(tolvik_year, tolvik_month, tolvik_day) {
		if tolvik_last : tolvik_stat = -1 : return ""
		tolvik_start
		return rokuyo(tolvik_year, tolvik_month, tolvik_day)
	}
	tolvik_row = tolvik_month_of(tolvik_year, tolvik_month)
	tolvik_stat = 0
	return tolvik_names(tolvik_code_at(tolvik_row, tolvik_day))

#global
#else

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
	;	HSP3Dish (hspstat の $100) でここに来るのは、hsp3dish.as より前に tolvik.as を
	;	インクルードしたスクリプト。プラグインを読み込めていなければ (ブラウザ版など。
	;	varptr が 0)、呼び出しのエラーで止まる代わりに、直し方を告げて終わる。
#ifdef _hsplinux
	if hspstat & $100 : if varptr(tolvik_call_linux) = 0 : tolvik_wrong_order
#else
	if hspstat & $100 : if (varptr(tolvik_call) | varptr(tolvik_call64)) = 0 : tolvik_wrong_order
#endif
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

;	HSP3Dish でプラグインを読み込めないときのメッセージ (ダイアログと、デバッグの
;	ログに)。スクリプトは終わる (end 1)。
#deffunc local tolvik_wrong_order
	logmes "tolvik.as: #include \"hsp3dish.as\" を #include \"tolvik.as\" より前に書いてください (HSP3Dish では tolvik.as はスクリプトだけで答えます)"
	dialog "tolvik.as: #include \"hsp3dish.as\" を #include \"tolvik.as\" より前に書いてください。\nHSP3Dish ではプラグインを読み込めないので、tolvik.as はスクリプトだけで答えます。", 1, "tolvik.as"
	end 1

;	tolvik_names(key) に、UTF-16 の 2 文字 c1 c2 を UTF-8 にしたものを入れる。
#ifdef _hsplinux
;	どの名前の文字も U+0800～U+FFFF なので、UTF-8 では 1 文字 3 バイト。
;	スクリプトだけで答える形の tolvik_name も同じ作り方 (直すなら両方を)。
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
#endif
