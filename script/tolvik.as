;	tolvik.as: tolvik.dll (64 ビット版のランタイムでは tolvik64.dll、Linux の
;	ランタイムでは libtolvik.so) を HSP 3.x から使うための定義
;
;	  #include "tolvik.as"
;	  s = "" : dim v, 4                  ; 名前と日付を受け取る変数
;	  getroku s, 2000, 1, 1              ; s = "大安"、stat = 0
;	  mes "今日は" + rokuyo(2000, 1, 1)  ; 今日は大安 (六曜の名前。範囲外なら "")
;	  c = rokuyocode(2000, 1, 1)         ; 4 (六曜の番号 0 先勝～5 赤口。範囲外なら -1。stat も同じ)
;	  mes kyureki(2033, 12, 22)          ; "閏11月1日" (旧暦の日付。範囲外なら "")
;	  getkyureki v, 2026, 12, 25         ; v = 2026, 11, 17, 0 (年、月、日、閏月なら 1)
;	  mes sekki(2026, 12, 22)            ; "冬至" (その日の二十四節気。節気の日でなければ "")
;	  mes shukujitsu(2026, 9, 22)        ; "国民の休日" (休日の名前。休日でなければ "")
;	  mes wareki(2019, 5, 1)             ; "令和元年" (元号の年。getwareki v, … で v = 5, 1)
;	  w = youbi(2026, 12, 25)            ; 5 (曜日。0 日曜～6 土曜)
;	  getshinreki v, 2026, 8, 15, 0      ; v = 2026, 9, 25 (旧暦から新暦。閏月なら最後を 1)
;	  mes kanshi(2024, 1, 1)             ; "甲子" (干支)
;	  mes senjitsu(2024, 1, 1)           ; "天赦日 一粒万倍日 甲子の日" (選日。なければ "")
;	  mes zassetsu(2026, 2, 3)           ; "節分 土用明け" (雑節。なければ "")
;	  c = senjitsucode(2024, 1, 1)       ; 7 (選日のビット。zassetsucode は雑節のビット)
;	  n = tsuusan(2027, 1, 1)            ; 61406 (通算日。gethizuke v, n + 30 で v = 2027, 1, 31)
;	  c = nissu(2024, 2)                 ; 29 (月の日数)
;	  c = eigyoubi(2026, 9, 21)          ; 0 (営業日なら 1。決まりは eigyoubi_settei)
;	  c = renkyuu(2019, 5, 1)            ; 10 (その日を含む連休の日数)
;	  geteigyoubi v, 2026, 12, 28, 20    ; v = 2027, 1, 27 (20 営業日後)
;	  c = eigyoubisuu(2026, 12, 1, 2027, 1, 31)  ; 42 (両方の日を含む営業日の数)
;	  mes sekkijikoku(2026, 12, 22)      ; "05:50" (節気の時刻。節気の日でなければ "")
;	  mes sakubou(1968, 1, 30)           ; "新月" (新月・上弦・満月・下弦の日。ほかは "")
;	  mes sakuboujikoku(1968, 1, 30)     ; "01:29" (その時刻)
;	  mes strf("%.1f", getsurei(1968, 1, 30))  ; "0.4" (正午の月齢)
;
;	範囲外 (年が標準版は 1994～2020、広範囲版 (1873-2100 フォルダのもの) は 1873～2100、
;	月が 1～12、日が 1～31 の外) では、getroku は stat = -1 で変数をそのままにし、
;	rokuyo は "" を、rokuyocode は -1 を返して stat = -1 にする (rokuyocode の stat は
;	答えても返す値と同じ)。
;	旧暦の関数 (kyureki、getkyureki、sekki) は、どちらの版でも、どちらの形でも
;	1873年1月1日～2100年12月31日の本当にある日付に答え、そのほか (2026年2月30日、
;	13 月など) では stat = -1 (kyureki と sekki は "" を返し、getkyureki は配列を
;	そのままにする)。旧暦の年は、その年の 1 月が始まるグレゴリオ暦の年で数える。
;	休日・元号・曜日・暦注の関数も同じく 1873年1月1日～2100年12月31日に答える
;	(休日は 1948年7月20日から)。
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
;	名前: このファイルが使う名前は getroku、rokuyo、rokuyocode、getkyureki、kyureki、
;	sekki、shukujitsu、wareki、getwareki、youbi、getshinreki、kanshi、senjitsu、zassetsu、
;	senjitsucode、zassetsucode、tsuusan、gethizuke、nissu、eigyoubi、renkyuu、geteigyoubi、
;	eigyoubisuu、eigyoubi_settei、eigyoubi_yasumi、eigyoubi_shukkin、sekkijikoku、sakubou、
;	sakuboujikoku、getsurei と、tolvik で始まるもの (前の _ は除いて) だけ。スクリプトはそれ以外のどんな名前でも、
;	命令・関数・マクロ・変数・ラベルに使える (HSP の命令やマクロの名前はモジュールの
;	中にも届くため)。
;
;	スクリプトだけで答える形: HSP3Dish では、tolvik.as はプラグインを使わず、広範囲版と
;	同じ答えを HSP のスクリプトだけで返す (hsp3dish.as を tolvik.as より前に
;	インクルードしたスクリプトで。後にすると、最初の getroku・rokuyo・rokuyocode の
;	呼び出しで直し方を告げて終わる)。
;	ほかのランタイムでも、インクルードの前に
;	  #define global tolvik_script
;	と書けば、この形になる (DLL を横に置かない 1 つの exe、libtolvik.so のない
;	Linux など)。表は tolvikdata.as にあり、コンパイルするときに tolvik.as の横に
;	要る (実行するときには要らない)。答えは広範囲版と同じ (1873～2100年、29～31 日の
;	埋め草も)。表は最初の呼び出しで一度だけ作るので、tolvik.as はスクリプトの
;	どこでインクルードしてもよい。どちらの形になったかは、インクルードの後で
;	マクロ tolvik_script が定義されているかで分かる (この形なら定義されている)。
;
;	tolvikdata.as: 名前と表 (tools/tolvik-scriptdata.cpp が作る) で、どちらの形でも
;	コンパイルするときに tolvik.as の横に要る。使わない関数の表はコンパイルされない
;	(HSP のコンパイラは呼ばれない #deffunc・#defcfunc を除く。ただし、ほかの関数から
;	名前が書かれているものは残すので、旧暦の関数は表をマクロで中に置き、互いを
;	呼ばない)。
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

;	---- どのモジュールも使うマクロ ----
;	tolvik_prepared 最後の年の変数, 最後の年: 関数のモジュールの最初の呼び出しの用意の終わり。stat を返す
;	tolvik_stat を stat そのもの (mref) にして 0 にし、最後の年を決める (決めるまでは 0 なので、どの日付も範囲の
;	外に見え、そこで用意へ進む)。
#define global tolvik_prepared(%1, %2) tolvik_stat = 0 : mref tolvik_stat, 64 : %1 = %2
;	tolvik_days_outside(年, 月, 日, 最初の年, 最後の年): 答えない日付なら 1 (日が月の日数を超えるかは、
;	そのあとそれぞれの表で確かめる)。tolvik_month_outside(年, 月, 最初の年, 最後の年): 答えない月なら 1。
;	どの関数の範囲も、この 2 つで確かめる。
#define global ctype tolvik_month_outside(%1, %2, %3, %4) (((%1) < (%3)) | ((%1) > (%4)) | ((%2) < 1) | ((%2) > 12))
#define global ctype tolvik_days_outside(%1, %2, %3, %4, %5) ( \
	tolvik_month_outside(%1, %2, %4, %5) | ((%3) < 1) | ((%3) > 31))
;	tolvik_int_array 変数, 要素の数: 答えを入れる変数が、それだけの要素のある int の配列でなければ
;	(int でない変数、1 次元目が短い配列)、dim 変数, 要素の数 にする。
#define global tolvik_int_array(%1, %2) if (vartype(%1) ! 4) | (length(%1) < %2) : dim %1, %2

;	HSP3Dish のスクリプト (hsp3dish.as を先にインクルードしたもの) は、スクリプト
;	だけで答える形になる。
#ifdef _HSP3DISH
#ifndef tolvik_script
#define global tolvik_script
#endif
#endif

;	---- 名前を作る (どの形でも、どのモジュールも) ----
#module tolvik_texts
;	tolvik_maketext 変数, 16 進, 何文字目から, 何文字: tolvikdata.as の名前の文字 (1 文字が
;	16 進 8 桁: 符号位置 4 桁と Shift_JIS の 2 バイト) を、その何文字目 (0 から) から
;	何文字か、ランタイムの文字コードの文字列にして変数に入れる。UTF-8 の
;	ランタイム (hspstat の $20000) では符号位置から UTF-8 を (どの文字も U+0800～
;	U+FFFF なので 1 文字 3 バイト)、ほかでは Shift_JIS のバイトを。システムの文字
;	コードに左右されず、スクリプトの "大安" と同じバイトになる。名前はどれもここで作る。
#deffunc tolvik_maketext var tolvik_to, str tolvik_hex, int tolvik_from, int tolvik_count, local tolvik_digits, local tolvik_bytes, local tolvik_at, local tolvik_code_point
	tolvik_digits = tolvik_hex				; strmid が読むのは変数
	sdim tolvik_bytes, tolvik_count * 3 + 1
	tolvik_at = 0
	repeat tolvik_count, tolvik_from
		if hspstat & $20000 {
			tolvik_code_point = int("$" + strmid(tolvik_digits, cnt * 8, 4))
			poke tolvik_bytes, tolvik_at, $E0 | (tolvik_code_point >> 12)
			poke tolvik_bytes, tolvik_at + 1, $80 | ((tolvik_code_point >> 6) & $3F)
			poke tolvik_bytes, tolvik_at + 2, $80 | (tolvik_code_point & $3F)
			tolvik_at += 3
		} else {
			tolvik_code_point = int("$" + strmid(tolvik_digits, cnt * 8 + 4, 4))
			poke tolvik_bytes, tolvik_at, tolvik_code_point >> 8
			poke tolvik_bytes, tolvik_at + 1, tolvik_code_point & $FF
			tolvik_at += 2
		}
	loop
	tolvik_to = tolvik_bytes
	return

#global

;	---- スクリプトだけで答える形 (tolvik_script) ----
#ifdef tolvik_script
;	最初に読むところが書くところより前の変数 (下の「どのモジュールの変数も」と同じわけで)。
#var tolvik_last_answered@tolvik, tolvik_names@tolvik
#module tolvik
#include "tolvikdata.as"

;	tolvik_outside(年, 月, 日): 答えない日付 (範囲外か、まだ用意していない) なら 1。
#define ctype tolvik_outside(%1, %2, %3) tolvik_days_outside(%1, %2, %3, tolvik_first_year, tolvik_last_answered)

;	getroku 変数, 年, 月, 日: その日の六曜の名前を変数に代入し、stat = 0。
;	範囲外なら変数はそのままで stat = -1。
#deffunc getroku var tolvik_text, int tolvik_year, int tolvik_month, int tolvik_day
	if tolvik_outside(tolvik_year, tolvik_month, tolvik_day) {
		if tolvik_last_answered = 0 : tolvik_start
		if tolvik_outside(tolvik_year, tolvik_month, tolvik_day) : return -1
	}
	tolvik_month_row = tolvik_month_of(tolvik_year, tolvik_month)
	tolvik_text = tolvik_names(tolvik_code_at(tolvik_month_row, tolvik_day))
	return 0

;	rokuyo(年, 月, 日): その日の六曜の名前。範囲外なら "" (stat は getroku と同じ)。
;	getroku を呼ばずに同じ表を引く (関数の中の命令の呼び出しは、それだけで
;	1 回の答えほどの手間になる)。
#defcfunc rokuyo int tolvik_year, int tolvik_month, int tolvik_day
	if tolvik_outside(tolvik_year, tolvik_month, tolvik_day) {
		if tolvik_last_answered = 0 : tolvik_start
		if tolvik_outside(tolvik_year, tolvik_month, tolvik_day) : tolvik_stat = -1 : return ""
	}
	tolvik_month_row = tolvik_month_of(tolvik_year, tolvik_month)
	tolvik_stat = 0
	return tolvik_names(tolvik_code_at(tolvik_month_row, tolvik_day))

;	rokuyocode(年, 月, 日): その日の六曜の番号 (0 先勝 1 友引 2 先負 3 仏滅 4 大安
;	5 赤口)。範囲外なら -1。stat も同じ値になる (HSP の return は数値を stat にも入れる)。
#defcfunc rokuyocode int tolvik_year, int tolvik_month, int tolvik_day
	if tolvik_outside(tolvik_year, tolvik_month, tolvik_day) {
		if tolvik_last_answered = 0 : tolvik_start
		if tolvik_outside(tolvik_year, tolvik_month, tolvik_day) : return -1
	}
	return tolvik_code_at(tolvik_month_of(tolvik_year, tolvik_month), tolvik_day) \ 6

;	最初の呼び出しで、tolvik_start が一度だけ次のものを用意する (関数の後に置く: HSP のコンパイラは、
;	前で定義した命令への呼び出しを、使わない関数からのものでも数えて、モジュールを除かなくなる) (インクルードした
;	行は通らなくてよい: end の後やスクリプトの終わりでインクルードしても、goto で
;	飛び越しても答える)。呼び出しはどれも、表を 1 要素読むだけで答える。
;	  tolvik_rokuyo_rows    tolvikdata.as の表 (int の配列、1 か月 1 要素)
;	  tolvik_six_names     六曜の番号 0～5 の名前 (ランタイムの文字コード)
;	  tolvik_names   tolvik_code_at の値 (6 で割った余りが六曜の番号) ごとの名前
;	  tolvik_stat    stat そのもの (mref): rokuyo はこれに代入して stat を決める
;	  tolvik_last_answered    最後の年。用意するまでは 0 なので、どの日付も範囲の外に見え、
;	                 そこで用意する。呼び出しのたびに用意したかを確かめる手間がない。
#deffunc local tolvik_start
	tolvik_fill
	sdim tolvik_six_names, 8, 6
	repeat 6
		tolvik_maketext tolvik_six_names(cnt), tolvik_rokuyo_hex, cnt * 2, 2
	loop
	sdim tolvik_names, 8, tolvik_code_limit
	repeat tolvik_code_limit
		tolvik_names(cnt) = tolvik_six_names(cnt \ 6)
	loop
	tolvik_prepared tolvik_last_answered, tolvik_last_year
	return

#global
#else
;	---- プラグインを使う形 ----
;	最初に読むところが書くところより前の変数 (下の「どのモジュールの変数も」と同じわけで)。
#var tolvik_coded@tolvik_rokuyocode, tolvik_codes@tolvik_rokuyocode, tolvik_ready@tolvik, tolvik_x64@tolvik
#var tolvik_record@tolvik, tolvik_answer@tolvik, tolvik_name_hexes@tolvik, tolvik_utf8@tolvik, tolvik_names@tolvik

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

;	rokuyocode は、使わないスクリプトの .ax に入らないように、モジュールを分ける (HSP のコンパイラは、
;	どの関数も呼ばれないモジュールをまるごと除く)。tolvik のモジュールより前に置き (そこの命令への
;	呼び出しが、後で定義するものへのものになり、rokuyocode を使わなければ数えられないように)、同じ
;	ライブラリの関数を自分で宣言する。
#module tolvik_rokuyocode
#ifdef _hsplinux
#uselib tolvik_so
#func tolvik_code_linux "getroku" var, int, int, int
#else
#uselib tolvik_dll
#func tolvik_code_call "_getroku@16" var, int, int, int
#uselib tolvik64_dll
#func tolvik_code_call64 "getroku" var, int, int, int
#endif

;	rokuyocode(年, 月, 日): その日の六曜の番号 (0 先勝 1 友引 2 先負 3 仏滅 4 大安
;	5 赤口)。範囲外なら -1。stat も同じ値になる (HSP の return は数値を stat にも入れる)。
;	getroku と同じく tolvik.dll に (tolvik のモジュールの tolvik_answer へ) 書かせ、番号は答えの
;	4 バイト目 (Shift_JIS の名前の最後のバイト) から引く (不明なら -1)。
#defcfunc rokuyocode int tolvik_year, int tolvik_month, int tolvik_day
	if tolvik_coded = 0 : tolvik_codes_make
#ifdef _hsplinux
	tolvik_code_linux tolvik_answer@tolvik, tolvik_year, tolvik_month, tolvik_day
#else
	if tolvik_x64@tolvik {
		tolvik_code_call64 tolvik_answer@tolvik, tolvik_year, tolvik_month, tolvik_day
	} else {
		tolvik_code_call tolvik_record@tolvik, tolvik_year, tolvik_month, tolvik_day
	}
#endif
	if stat : return -1
	tolvik_last_byte = peek(tolvik_answer@tolvik, 3) : poke tolvik_answer@tolvik, 3, 0	; getroku と同じ
	return tolvik_codes(tolvik_last_byte)

;	最初の呼び出しで一度: tolvik のモジュールを用意させ、答えの 4 バイト目ごとの番号 tolvik_codes を作る。
#deffunc local tolvik_codes_make
	if tolvik_ready@tolvik = 0 : tolvik_prepare@tolvik
	dim tolvik_codes, 256
	repeat 256 : tolvik_codes(cnt) = -1 : loop
	repeat 6 : tolvik_codes(int("$" + strmid(tolvik_name_hexes@tolvik, cnt * 16 + 14, 2))) = cnt : loop
	tolvik_coded = 1
	return

#global

#module tolvik
#include "tolvikdata.as"
#ifdef _hsplinux
#uselib tolvik_so
#func tolvik_call_linux "getroku" var, int, int, int
#else
#uselib tolvik_dll
#func tolvik_call "_getroku@16" var, int, int, int
#uselib tolvik64_dll
#func tolvik_call64 "getroku" var, int, int, int
#endif

;	tolvik_ask 年, 月, 日: tolvik.dll (64 ビット版では tolvik64.dll、Linux では
;	libtolvik.so) にその日の名前を tolvik_answer へ書かせる。stat はその答え。
;	命令でなくマクロなので、呼び出しの手間が増えない。
#ifdef _hsplinux
#define tolvik_ask(%1, %2, %3) tolvik_call_linux tolvik_answer, %1, %2, %3
#else
#define tolvik_ask(%1, %2, %3) \
	if tolvik_x64 { tolvik_call64 tolvik_answer, %1, %2, %3 } else { tolvik_call tolvik_record, %1, %2, %3 }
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
			tolvik_last_answered = peek(tolvik_answer, 3) : poke tolvik_answer, 3, 0
			if tolvik_last_answered { tolvik_text = tolvik_names(tolvik_last_answered) } else { tolvik_text = tolvik_answer }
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
	tolvik_last_answered = peek(tolvik_answer, 3) : poke tolvik_answer, 3, 0	; getroku と同じ
	if tolvik_last_answered : return tolvik_names(tolvik_last_answered)
	return tolvik_answer

;	最初の呼び出しで一度だけ、次のものを用意する (関数の後に置く。スクリプトだけで答える形と同じわけで、
;	getroku も rokuyo も呼ばないスクリプトでは、このモジュールも #func もコンパイルされず、ライブラリを
;	読み込まない)。
;	  tolvik_answer  tolvik.dll が名前を書き込むバッファ (Shift_JIS の 4 バイトと 0)
;	  tolvik_x64     64 ビット版のランタイムなら 1 (hspstat の $40000)
;	  tolvik_record  tolvik.dll が読む記録 (Windows の 32 ビットのランタイムだけ): int 配列で、
;	                 要素 4 が tolvik_answer のアドレス
;	  tolvik_utf8    UTF-8 版・64 ビット版・Linux のランタイムなら 1 (hspstat の $20000)
;	  tolvik_names   UTF-8 版のランタイムで返す名前。添字は tolvik_answer の 4 バイト目
;	                 (名前の最後のバイト) で、tolvik.dll の 7 つの名前でみな違う。
;	  tolvik_name_text、tolvik_name_hexes  名前を作るときの作業用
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
	tolvik_last_answered = 0
	tolvik_name_hexes = tolvik_rokuyo_hex			; rokuyocode のモジュールも読む
	if tolvik_utf8 {
		;	名前は tolvik_maketext が符号位置から作る。添字は tolvik.dll の答えの 4 バイト目
		;	(Shift_JIS の名前の最後のバイト: tolvik_rokuyo_hex の各名前の最後の 2 桁)。
		tolvik_name_text = ""
		repeat 7
			tolvik_maketext tolvik_name_text, tolvik_name_hexes, cnt * 2, 2
			tolvik_names(int("$" + strmid(tolvik_name_hexes, cnt * 16 + 14, 2))) = tolvik_name_text
		loop
	}
	tolvik_ready = 1
	return

;	HSP3Dish でプラグインを読み込めないときのメッセージ (ダイアログと、デバッグの
;	ログに)。スクリプトは終わる (end 1)。
#deffunc local tolvik_wrong_order
	;	同じ文字列は .ax に一度だけ入る。
	logmes "tolvik.as: #include \"hsp3dish.as\" を #include \"tolvik.as\" より前に書いてください (HSP3Dish ではプラグインを読み込めないので、tolvik.as はスクリプトだけで答えます)"
	dialog "tolvik.as: #include \"hsp3dish.as\" を #include \"tolvik.as\" より前に書いてください (HSP3Dish ではプラグインを読み込めないので、tolvik.as はスクリプトだけで答えます)", 1, "tolvik.as"
	end 1

#global

#endif

;	どのモジュールの変数も、最初に読むところが書くところより前のものは、ここで宣言しておく (#var。コードに
;	ならない。コンパイラの未初期化の警告を出さないため。モジュールの中でなくここなのは、使わないモジュールは
;	コンパイルされず、ほかのモジュールが読むその変数も、そこにないことがあるから)。
#var tolvik_getkyureki_last@tolvik_getkyureki, tolvik_kyureki_last@tolvik_kyureki, tolvik_leap_text@tolvik_kyureki
#var tolvik_month_text@tolvik_kyureki, tolvik_day_text@tolvik_kyureki, tolvik_sekki_last@tolvik_sekki, tolvik_last_answered@tolvik_sekkijikoku
#var tolvik_decoded@tolvik_sekkijikoku, tolvik_time_texts@tolvik_sekkijikoku, tolvik_last_answered@tolvik_sakubou
#var tolvik_day_minutes@tolvik_sakubou, tolvik_time_texts@tolvik_sakubou, tolvik_day_ages@tolvik_sakubou, tolvik_decoded@tolvik_sakubou
#var tolvik_phase_names@tolvik_sakubou, tolvik_step_pair@tolvik_sakubou, tolvik_mark_digits@tolvik_sakubou
#var tolvik_last_answered@tolvik_senjitsu, tolvik_decoded@tolvik_senjitsu, tolvik_last_answered@tolvik_zassetsu
#var tolvik_decoded@tolvik_zassetsu, tolvik_last_answered@tolvik_tsuusan, tolvik_decoded@tolvik_tsuusan, tolvik_last_answered@tolvik_gethizuke
#var tolvik_decoded@tolvik_gethizuke, tolvik_last_answered@tolvik_eigyoubi, tolvik_decoded@tolvik_eigyoubi
#var tolvik_business_so_far@tolvik_eigyoubi, tolvik_nth@tolvik_eigyoubi, tolvik_nth_day@tolvik_eigyoubi, tolvik_total@tolvik_eigyoubi
#var tolvik_upto@tolvik_eigyoubi, tolvik_day_marks@tolvik_eigyoubi, tolvik_marked@tolvik_eigyoubi, tolvik_mark_list@tolvik_eigyoubi
#var tolvik_feb@tolvik_eigyoubi, tolvik_span_lo@tolvik_eigyoubi, tolvik_span_hi@tolvik_eigyoubi, tolvik_first_weekday@tolvik_eigyoubi
#var tolvik_holiday_on@tolvik_eigyoubi, tolvik_holiday_count@tolvik_eigyoubi, tolvik_holiday_places@tolvik_eigyoubi, tolvik_upto_known@tolvik_eigyoubi, tolvik_mark_count@tolvik_eigyoubi, tolvik_open_weekdays@tolvik_eigyoubi
#var tolvik_last_answered@tolvik_shukujitsu, tolvik_hol_years@tolvik_shukujitsu, tolvik_last_answered@tolvik_youbi
#var tolvik_decoded@tolvik_youbi, tolvik_last_answered@tolvik_wareki, tolvik_decoded@tolvik_wareki, tolvik_era_year_texts@tolvik_wareki
#var tolvik_era_text@tolvik_wareki, tolvik_gan_text@tolvik_wareki, tolvik_nen_text@tolvik_wareki, tolvik_last_answered@tolvik_getwareki
#var tolvik_decoded@tolvik_getwareki, tolvik_decoded@tolvik_shukujitsu, tolvik_holiday_names@tolvik_shukujitsu
#var tolvik_hol_text@tolvik_shukujitsu, tolvik_last_answered@tolvik_kanshi, tolvik_decoded@tolvik_kanshi, tolvik_kanshi_names@tolvik_kanshi
#var tolvik_joined_names@tolvik_senjitsu, tolvik_joined_text@tolvik_senjitsu, tolvik_old_day@tolvik_senjitsu
#var tolvik_old_month_days@tolvik_senjitsu, tolvik_fujou_first@tolvik_senjitsu, tolvik_joined_names@tolvik_zassetsu
#var tolvik_joined_text@tolvik_zassetsu, tolvik_last_answered@tolvik_getshinreki, tolvik_decoded@tolvik_getshinreki
#var tolvik_last_answered@tolvik_hinode, tolvik_decoded@tolvik_hinode, tolvik_transits@tolvik_hinode
#var tolvik_moon_times@tolvik_hinode, tolvik_time_texts@tolvik_hinode
#var tolvik_place_set@tolvik_hinode, tolvik_obliquity_now@tolvik_hinode, tolvik_left_before@tolvik_hinode, tolvik_solved_before@tolvik_hinode, tolvik_found_before@tolvik_hinode, tolvik_nodes_month@tolvik_hinode, tolvik_slot_month@tolvik_hinode
#var tolvik_at_ra@tolvik_hinode, tolvik_at_dec@tolvik_hinode, tolvik_at_dist@tolvik_hinode, tolvik_last_answered@tolvik_shiomei, tolvik_decoded@tolvik_shiomei, tolvik_tides@tolvik_shiomei


;	---- 旧暦と二十四節気 (どちらの形でも、tolvikdata.as の表から) ----
;	関数ごとにモジュールが 1 つで、どれも最初の呼び出しで、表 tolvik_cal_table
;	(tolvikdata.as の tolvik_cal_fill) とその関数の名前を用意する。HSP のコンパイラは、
;	どの関数も呼ばれないモジュールをまるごと除くので、使わない関数の表は .ax に
;	入らない (同じモジュールの関数どうしの呼び出しも使ったと数えるので、1 つの
;	モジュールに 1 つの関数にしている)。tolvik_*_last は最後の年で、用意するまでは
;	0 なので、どの日付も範囲の外に見え、そこで用意する。

#module tolvik_getkyureki
#define tolvik_calendar_part
#include "tolvikdata.as"

;	getkyureki 配列, 年, 月, 日: その日の旧暦の日付を int の配列に入れ、stat = 0:
;	(0) 年 (その年の 1 月が始まるグレゴリオ暦の年)、(1) 月 1～12、(2) 日 1～30、
;	(3) 閏月なら 1、でなければ 0。int で 4 要素以上の配列はそのままで (0～3 だけ書く)、
;	そのほか (int でない変数、1 次元目が 4 要素より短い配列) は dim 配列, 4 にしてから
;	入れる。要素 (v(3) など) を渡しても、変数全体の 0～3 に入る。範囲外か、ない日付なら、
;	配列はそのままで stat = -1。
#deffunc getkyureki array tolvik_date, int tolvik_year, int tolvik_month, int tolvik_day
	if tolvik_cal_outside(tolvik_year, tolvik_month, tolvik_day, tolvik_getkyureki_last) {
		if tolvik_getkyureki_last = 0 {
			tolvik_cal_fill
			tolvik_cal_decoded tolvik_old_dates
			tolvik_getkyureki_last = tolvik_cal_last_year
		}
		if tolvik_cal_outside(tolvik_year, tolvik_month, tolvik_day, tolvik_getkyureki_last) : return -1
	}
	;	その日の 旧暦の月 * 31 + 日。その月を初めて引くときだけ (0)、月を読み替える。
	tolvik_old_date = tolvik_old_dates(tolvik_cal_base(tolvik_year, tolvik_month) + tolvik_day)
	if tolvik_old_date <= 0 {
		if tolvik_old_date : return -1			; 月にない日
		tolvik_old_base = tolvik_cal_base(tolvik_year, tolvik_month)
		tolvik_cal_decode tolvik_old_dates, tolvik_old_base, tolvik_year, tolvik_month
		tolvik_old_date = tolvik_old_dates(tolvik_old_base + tolvik_day)
		if tolvik_old_date < 0 : return -1
	}
	;	int の配列で、1 次元目が 4 要素より短ければ (2 次元の配列も)、4 要素の配列にする。
	tolvik_int_array tolvik_date, 4
	;	月の数が今の月より大きいのは、前の年の 11 月・12 月 (とその閏月) だけ。
	tolvik_date(0) = tolvik_year - (tolvik_old_date / 31 \ 12 + 1 > tolvik_month), tolvik_old_date / 31 \ 12 + 1, tolvik_old_date \ 31, tolvik_old_date / 372
	return 0

#global

#module tolvik_kyureki
#define tolvik_calendar_part
#include "tolvikdata.as"

;	kyureki(年, 月, 日): その日の旧暦の日付を、暦に書くとおりに ("11月17日"、
;	"閏11月1日"。数字は半角)。範囲外か、ない日付なら "" で stat = -1 (答えれば 0)。
;	24 の月 (閏月も) と 30 の日の名前を最初の呼び出しで作り、つなげて返す。
#defcfunc kyureki int tolvik_year, int tolvik_month, int tolvik_day
	if tolvik_cal_outside(tolvik_year, tolvik_month, tolvik_day, tolvik_kyureki_last) {
		if tolvik_kyureki_last = 0 {
			tolvik_cal_fill
			tolvik_cal_decoded tolvik_old_dates
			tolvik_maketext tolvik_leap_text, tolvik_leap_hex, 0, 1
			tolvik_maketext tolvik_month_text, tolvik_month_hex, 0, 1
			tolvik_maketext tolvik_day_text, tolvik_day_hex, 0, 1
			sdim tolvik_month_texts, 16, 24		; 1月～12月、閏1月～閏12月
			repeat 12
				tolvik_month_texts(cnt) = "" + (cnt + 1) + tolvik_month_text
				tolvik_month_texts(cnt + 12) = tolvik_leap_text + tolvik_month_texts(cnt)
			loop
			sdim tolvik_day_texts, 8, 31		; 1日～30日
			repeat 30, 1
				tolvik_day_texts(cnt) = "" + cnt + tolvik_day_text
			loop
			tolvik_prepared tolvik_kyureki_last, tolvik_cal_last_year
		}
		if tolvik_cal_outside(tolvik_year, tolvik_month, tolvik_day, tolvik_kyureki_last) : tolvik_stat = -1 : return ""
	}
	;	getkyureki と同じ。
	tolvik_old_date = tolvik_old_dates(tolvik_cal_base(tolvik_year, tolvik_month) + tolvik_day)
	if tolvik_old_date <= 0 {
		if tolvik_old_date : tolvik_stat = -1 : return ""
		tolvik_old_base = tolvik_cal_base(tolvik_year, tolvik_month)
		tolvik_cal_decode tolvik_old_dates, tolvik_old_base, tolvik_year, tolvik_month
		tolvik_old_date = tolvik_old_dates(tolvik_old_base + tolvik_day)
		if tolvik_old_date < 0 : tolvik_stat = -1 : return ""
	}
	tolvik_stat = 0
	return tolvik_month_texts(tolvik_old_date / 31) + tolvik_day_texts(tolvik_old_date \ 31)

#global

#module tolvik_sekki
#define tolvik_calendar_part
#include "tolvikdata.as"

;	sekki(年, 月, 日): その日に入る二十四節気の名前 (立春、春分など)。節気の日で
;	なければ ""。stat は kyureki と同じ (範囲外か、ない日付なら "" で -1)。
#defcfunc sekki int tolvik_year, int tolvik_month, int tolvik_day
	if tolvik_cal_outside(tolvik_year, tolvik_month, tolvik_day, tolvik_sekki_last) {
		if tolvik_sekki_last = 0 {
			tolvik_cal_fill
			sdim tolvik_terms, 8, 25			; 24 番は節気の日でない日の ""
			repeat 24
				tolvik_maketext tolvik_terms(cnt), tolvik_term_hex, cnt * 2, 2
			loop
			tolvik_prepared tolvik_sekki_last, tolvik_cal_last_year
		}
		if tolvik_cal_outside(tolvik_year, tolvik_month, tolvik_day, tolvik_sekki_last) : tolvik_stat = -1 : return ""
	}
	tolvik_cal_second = tolvik_cal_b(tolvik_year, tolvik_month)
	if tolvik_day > tolvik_cal_length(tolvik_cal_second) : tolvik_stat = -1 : return ""
	tolvik_stat = 0
	return tolvik_terms(tolvik_cal_term(tolvik_cal_second, tolvik_month, tolvik_day))

#global


#module tolvik_shiomei
#define tolvik_days_part
#include "tolvikdata.as"

;	shiomei(年, 月, 日): その日の潮名 (大潮、中潮、小潮、長潮、若潮)。旧暦の日から、目安の決まり
;	(facts/note_rules.h) で求める。潮見表ではない。1873年1月1日～2100年12月31日の本当にある日付の
;	ほかは "" で stat = -1 (答えれば 0)。旧暦の日は、年ごとの 1 月 1 日の旧暦の日と月の長さ
;	(tolvikdata.as の tolvik_tide_table) から数える (旧暦の表 tolvik_cal_table よりずっと小さい)。
#defcfunc shiomei int tolvik_year, int tolvik_month, int tolvik_day
	tolvik_day_lookup tolvik_days_first_year
	tolvik_text_answer tolvik_tides(tolvik_value - 1)

;	最初の呼び出しで一度: 読み替える配列、年ごとの表、5 つの名前と、旧暦の日 1～30 の潮名。
#deffunc local tolvik_setup
	dim tolvik_decoded, tolvik_days_size
	tolvik_tide_text = tolvik_tide_table : tolvik_tide_days = tolvik_tide_of_day
	sdim tolvik_tide_names, 8, 5
	repeat 5
		tolvik_maketext tolvik_tide_names(cnt), tolvik_tide_hex, cnt * 2, 2
	loop
	sdim tolvik_tides, 8, 30
	repeat 30
		tolvik_tides(cnt) = tolvik_tide_names(peek(tolvik_tide_days, cnt + 1) - 48)
	loop
	tolvik_prepared tolvik_last_answered, tolvik_days_last_year
	return

;	tolvik_decode 年, 月: その月の日ごとの 旧暦の日 (1～30)。その年の 1 月 1 日の旧暦の月から、月の長さを
;	たどって、その月の 1 日の旧暦の日を数え、あとは 1 日ずつ (月の終わりで次の月の 1 日へ)。
#deffunc local tolvik_decode int tolvik_this_year, int tolvik_this_month
	tolvik_month_begun
	tolvik_tide_at = (tolvik_this_year - tolvik_days_first_year) * 4
	tolvik_month_lengths = tolvik_table_value(tolvik_tide_text, tolvik_tide_at + 1) | (tolvik_table_value(tolvik_tide_text, tolvik_tide_at + 2) << 5) | (tolvik_table_value(tolvik_tide_text, tolvik_tide_at + 3) << 10)
	;	1 月 1 日の旧暦の月の初めから、その月の 1 日まで何日か。
	tolvik_old_day = tolvik_table_value(tolvik_tide_text, tolvik_tide_at) + tolvik_day_number(tolvik_this_year, tolvik_this_month, 1) - tolvik_day_number(tolvik_this_year, 1, 1)
	tolvik_old_month = 0
	repeat 31, 1
		if cnt > tolvik_month_days : tolvik_day_refused : continue
		repeat
			tolvik_old_length = 29 + ((tolvik_month_lengths >> tolvik_old_month) & 1)
			if tolvik_old_day < tolvik_old_length : break
			tolvik_old_day -= tolvik_old_length : tolvik_old_month++
		loop
		tolvik_decoded(tolvik_month_base + cnt) = tolvik_old_day + 1 : tolvik_old_day++
	loop
	return

#global

;	---- 空の時刻: 節気の時刻、月の満ち欠け、月齢 (どちらの形でも、tolvikdata.as から) ----
;	時刻は日本標準時の分で、近いほうへ丸める (05:49:59 は 05:50)。その日の最後の 30 秒のものは
;	23:59 のまま (日付が変わらないように)。天体暦の計算 (generated/sky_moments.h) によるもので、ほかの
;	暦とは 1 分ほど違うことがある。関数ごとにモジュールが 1 つ。sakuboujikoku と getsurei は表を
;	持たず、sakubou が月ごとに読み替えた値を読むので、sakubou のモジュールより前に置く。

#module tolvik_sekkijikoku
#define tolvik_days_part
#include "tolvikdata.as"

;	sekkijikoku(年, 月, 日): その日に入る二十四節気 (sekki() が名前を返すもの) の時刻 ("05:50"、
;	数字は半角)。節気の日でなければ ""。1873年1月1日～2100年12月31日の本当にある日付のほかは ""
;	で stat = -1 (答えれば 0)。
#defcfunc sekkijikoku int tolvik_year, int tolvik_month, int tolvik_day
	tolvik_day_lookup tolvik_days_first_year
	tolvik_text_answer tolvik_time_texts(tolvik_value)

;	最初の呼び出しで一度: すべての節気の時刻 tolvik_term_minutes((年 - 1873) * 24 + 番号) を、1873年1月1日
;	0 時からの分で (1873年のものに、1 年ごとの差を足して)。tolvik_time_texts(2 + その日の分) は時刻の
;	文字列 (読み替えた月のものだけ作ってある。1 は節気の日でない日の "")。
#deffunc local tolvik_setup
	tolvik_sky_terms_fill
	tolvik_first_digits = tolvik_term_firsts
	dim tolvik_term_minutes, (tolvik_days_last_year - tolvik_days_first_year + 1) * 24
	repeat 24
		tolvik_term = cnt
		tolvik_base32 tolvik_term_minutes(tolvik_term), tolvik_first_digits, tolvik_term * 4, 4
	loop
	repeat (tolvik_days_last_year - tolvik_days_first_year) * 24, 24
		tolvik_term_minutes(cnt) = tolvik_term_minutes(cnt - 24) + 525949 - 38 + tolvik_table_value(tolvik_term_table, cnt - 24)
	loop
	sdim tolvik_time_texts, 8, 1442
	dim tolvik_decoded, tolvik_days_size
	tolvik_prepared tolvik_last_answered, tolvik_days_last_year
	return

;	tolvik_decode 年, 月: その月の日ごとに、節気の日なら 2 + その時刻の分、ほかの日は 1。
#deffunc local tolvik_decode int tolvik_this_year, int tolvik_this_month
	tolvik_month_fill 1
	tolvik_month_day0 = tolvik_day_number(tolvik_this_year, tolvik_this_month, 1) - tolvik_day_number(tolvik_days_first_year, 1, 1)
	repeat 2
		tolvik_term_minute = tolvik_term_minutes((tolvik_this_year - tolvik_days_first_year) * 24 + (tolvik_this_month - 1) * 2 + cnt)
		tolvik_minute_of_day = tolvik_term_minute \ 1440
		tolvik_decoded(tolvik_days_base(tolvik_this_year, tolvik_this_month) + tolvik_term_minute / 1440 - tolvik_month_day0 + 1) = 2 + tolvik_minute_of_day
		tolvik_time_texts(2 + tolvik_minute_of_day) = strf("%02d:%02d", tolvik_minute_of_day / 60, tolvik_minute_of_day \ 60)
	loop
	return

#global

#module tolvik_sakuboujikoku
#define tolvik_days_part
#include "tolvikdata.as"

;	sakuboujikoku(年, 月, 日): その日の月の満ち欠け (sakubou() が名前を返すもの) の時刻 ("21:17")。
;	ほかの日は ""。stat は sakubou と同じ。sakubou が読み替えた日の値を読む。
#define tolvik_ask_sakubou tolvik_ignored = sakubou(tolvik_year, tolvik_month, tolvik_day)
#defcfunc sakuboujikoku int tolvik_year, int tolvik_month, int tolvik_day
	tolvik_shared_lookup tolvik_day_minutes@tolvik_sakubou, tolvik_last_answered@tolvik_sakubou, tolvik_ask_sakubou
	tolvik_answer_or tolvik_stat@tolvik_sakubou, "", tolvik_time_texts@tolvik_sakubou(tolvik_value)

#global

#module tolvik_getsurei
#define tolvik_days_part
#include "tolvikdata.as"

;	getsurei(年, 月, 日): その日の正午 (日本標準時) の月齢: その時刻かその前の最後の新月からの日数を、
;	小数 1 桁に丸めた実数 (0.0～29.x。strf("%.1f", getsurei(年, 月, 日)) で表示できる)。新月が正午より
;	後の日は前の月齢のまま (29.x) で、次の日が 0.x になる。1873年1月1日～2100年12月31日の本当にある
;	日付のほかは -1.0 で stat = -1 (答えれば 0)。sakubou が読み替えた日の値 (10 倍の月齢 + 1) を読む。
#define tolvik_ask_sakubou tolvik_ignored = sakubou(tolvik_year, tolvik_month, tolvik_day)
#defcfunc getsurei int tolvik_year, int tolvik_month, int tolvik_day
	tolvik_shared_lookup tolvik_day_ages@tolvik_sakubou, tolvik_last_answered@tolvik_sakubou, tolvik_ask_sakubou
	tolvik_answer_or tolvik_stat@tolvik_sakubou, -1.0, double(tolvik_value - 1) / 10

#global

#module tolvik_sakubou
#define tolvik_days_part
#include "tolvikdata.as"

;	sakubou(年, 月, 日): その日の月の満ち欠け ("新月"、"上弦"、"満月"、"下弦"。その時刻の日本標準時の
;	日に)。ほかの日は ""。1873年1月1日～2100年12月31日の本当にある日付のほかは "" で stat = -1
;	(答えれば 0)。月を初めて引くときに、その月の日ごとに 3 つを読み替える: tolvik_decoded は 名前の番号
;	(1 なし、2 新月～5 下弦)、tolvik_day_minutes は 2 + 時刻の分 (1 なし)、tolvik_day_ages は 10 倍の正午の
;	月齢 + 1 (sakuboujikoku と getsurei が読む)。
#defcfunc sakubou int tolvik_year, int tolvik_month, int tolvik_day
	tolvik_day_lookup tolvik_days_first_year
	tolvik_text_answer tolvik_phase_names(tolvik_value)

;	最初の呼び出しで一度: 満ち欠けの時刻 tolvik_phase_minutes (1873年1月1日 0 時からの分) と間隔 tolvik_phase_steps の配列
;	(最初の 9 つだけ入れておき、あとは月を読み替えるときに tolvik_count_phases が要るところを足す)、名前
;	(tolvik_phase_names(2)～(5))、時刻の文字列 tolvik_time_texts (sekkijikoku と同じ)、読み替える配列。満ち欠け
;	i は (tolvik_first_kind + i) \ 4 (0 新月～3 下弦)。tolvik_summed_from～tolvik_summed_to が足してある満ち欠け。
#deffunc local tolvik_setup
	tolvik_phases_fill
	tolvik_mark_digits = tolvik_phase_marks
	tolvik_base32 tolvik_phase_count, tolvik_phase_table, 5, 3
	dim tolvik_phase_minutes, tolvik_phase_count : dim tolvik_phase_steps, tolvik_phase_count
	tolvik_base32 tolvik_phase_minutes(0), tolvik_phase_table, 0, 4
	tolvik_first_kind = peek(tolvik_phase_table, 4) - 48
	repeat 8, 1
		tolvik_phase_steps(cnt) = tolvik_step(tolvik_phase_table, 6 + cnt * 2)
		tolvik_phase_minutes(cnt) = tolvik_phase_minutes(cnt - 1) + tolvik_phase_steps(cnt)
	loop
	tolvik_summed_from = 0 : tolvik_summed_to = 8
	sdim tolvik_phase_names, 8, 6
	repeat 4 : tolvik_maketext tolvik_phase_names(cnt + 2), tolvik_phase_hex, cnt * 2, 2 : loop
	sdim tolvik_time_texts, 8, 1442
	tolvik_after_noon_list = tolvik_new_moons_after_noon		; instr が読むのは変数
	dim tolvik_decoded, tolvik_days_size : dim tolvik_day_minutes, tolvik_days_size : dim tolvik_day_ages, tolvik_days_size
	tolvik_prepared tolvik_last_answered, tolvik_days_last_year
	return

;	tolvik_decode 年, 月: その月の日ごとの 3 つの値。月の 1 日の前の最後の新月 (1873年より前のもの
;	からたどって) から、日ごとの正午までの時間を数える。
#deffunc local tolvik_decode int tolvik_this_year, int tolvik_this_month
	tolvik_month_base = tolvik_days_base(tolvik_this_year, tolvik_this_month)
	tolvik_month_days = tolvik_month_length(tolvik_this_year, tolvik_this_month)
	tolvik_month_minute = (tolvik_day_number(tolvik_this_year, tolvik_this_month, 1) - tolvik_day_number(tolvik_days_first_year, 1, 1)) * 1440
	;	2 か月ほど前 (間隔はおよそ 10631 分) から、月の 1 日の前の最後の新月まで。その月の後まで足す。
	tolvik_phase = (tolvik_month_minute - tolvik_phase_minutes(0)) / 10631 - 8
	if tolvik_phase < 0 : tolvik_phase = 0
	tolvik_phase_until = (tolvik_month_minute + 32 * 1440 - tolvik_phase_minutes(0)) / 10631 + 8
	tolvik_count_phases tolvik_phase, tolvik_phase_until
	tolvik_new_moon = tolvik_new_moon_before
	repeat
		if tolvik_phase >= tolvik_phase_count : break
		if tolvik_phase_minutes(tolvik_phase) >= tolvik_month_minute : break
		if (tolvik_first_kind + tolvik_phase) \ 4 = 0 : tolvik_new_moon = tolvik_phase_minutes(tolvik_phase)
		tolvik_phase++
	loop
	repeat 31, 1
		if cnt > tolvik_month_days {
			tolvik_decoded(tolvik_month_base + cnt) = -1 : tolvik_day_minutes(tolvik_month_base + cnt) = -1 : tolvik_day_ages(tolvik_month_base + cnt) = -1
		} else {
			tolvik_day_at = tolvik_month_base + cnt
			tolvik_day_minute = tolvik_month_minute + (cnt - 1) * 1440
			tolvik_decoded(tolvik_day_at) = 1 : tolvik_day_minutes(tolvik_day_at) = 1
			;	その日の満ち欠けは名前と時刻を、正午までの新月は月齢の起点に。
			repeat
				if tolvik_phase >= tolvik_phase_count : break
				if tolvik_phase_minutes(tolvik_phase) >= tolvik_day_minute + 1440 : break
				tolvik_kind = (tolvik_first_kind + tolvik_phase) \ 4
				tolvik_minute_of_day = tolvik_phase_minutes(tolvik_phase) - tolvik_day_minute
				if tolvik_minute_of_day >= 0 {
					tolvik_decoded(tolvik_day_at) = 2 + tolvik_kind
					tolvik_day_minutes(tolvik_day_at) = 2 + tolvik_minute_of_day
					tolvik_time_texts(2 + tolvik_minute_of_day) = strf("%02d:%02d", tolvik_minute_of_day / 60, tolvik_minute_of_day \ 60)
				}
				if tolvik_kind = 0 {
					;	正午より後の新月は、次の日の起点に (12:00 の分のものは、秒で後のものだけ)。
					if tolvik_minute_of_day > 720 : break
					if tolvik_minute_of_day = 720 : if instr(tolvik_after_noon_list, 0, "," + tolvik_phase_minutes(tolvik_phase) + ",") >= 0 : break
					tolvik_new_moon = tolvik_phase_minutes(tolvik_phase)
				}
				tolvik_phase++
			loop
			;	10 倍の月齢を、近いほうへ丸めて (1440 分が 1 日)。
			tolvik_day_ages(tolvik_day_at) = ((tolvik_day_minute + 720 - tolvik_new_moon) * 10 + 720) / 1440 + 1
		}
	loop
	return

;	tolvik_count_phases 最初, 最後: 満ち欠け 最初～最後 (表の数で切る) の時刻を tolvik_phase_minutes に足してあるようにする。
;	足してあるところ (tolvik_summed_from～tolvik_summed_to) に続くなら続けて、ほかは 最初 の前の目印
;	(tolvik_phase_marks。512 ごと) から足す。
#deffunc local tolvik_count_phases int tolvik_from, int tolvik_to
	tolvik_sum_to = tolvik_to
	if tolvik_sum_to >= tolvik_phase_count : tolvik_sum_to = tolvik_phase_count - 1
	if (tolvik_from < tolvik_summed_from) | (tolvik_from > tolvik_summed_to + 1) {
		tolvik_mark_number = (tolvik_from - 9) / 512
		if tolvik_mark_number <= 0 {
			tolvik_summed_from = 0 : tolvik_summed_to = 8
		} else {
			;	目印 k: 22 バイト (9 + 512 * k の 1 つ前の時刻と、8 つ前までの間隔)。
			tolvik_mark_offset = (tolvik_mark_number - 1) * 22
			tolvik_summed_to = 8 + 512 * tolvik_mark_number
			tolvik_base32 tolvik_phase_minutes(tolvik_summed_to), tolvik_mark_digits, tolvik_mark_offset, 6
			repeat 8 : tolvik_phase_steps(tolvik_summed_to - 7 + cnt) = tolvik_step(tolvik_mark_digits, tolvik_mark_offset + 6 + cnt * 2) : loop
			tolvik_summed_from = tolvik_summed_to
		}
	}
	;	間隔 = 値 - 310 + 2 * (4 つ前の間隔) - (8 つ前の間隔)。値は 2 つずつ 3 バイトの前か後。
	if tolvik_sum_to <= tolvik_summed_to : return		; (repeat に 0 より小さい数を渡すと止まらない)
	repeat tolvik_sum_to - tolvik_summed_to, tolvik_summed_to + 1
		tolvik_step_pair = (tolvik_table_value(tolvik_phase_table, 24 + (cnt - 9) / 2 * 3) * 77 + tolvik_table_value(tolvik_phase_table, 25 + (cnt - 9) / 2 * 3)) * 77 + tolvik_table_value(tolvik_phase_table, 26 + (cnt - 9) / 2 * 3)
		if (cnt - 9) & 1 { tolvik_step_residue = tolvik_step_pair \ 550 } else { tolvik_step_residue = tolvik_step_pair / 550 }
		tolvik_phase_steps(cnt) = tolvik_step_residue - 310 + 2 * tolvik_phase_steps(cnt - 4) - tolvik_phase_steps(cnt - 8)
		tolvik_phase_minutes(cnt) = tolvik_phase_minutes(cnt - 1) + tolvik_phase_steps(cnt)
	loop
	tolvik_summed_to = tolvik_sum_to
	return

#global

;	---- 日と月の出入り: 日の出、南中、日の入り、月の出、月の入り、輝面比 (どちらの形でも、tolvikdata.as から) ----
;	国立天文台の暦の決め方で: 時刻は日本標準時の分で、近いほうへ丸める (その日の最後の 30 秒は 23:59)。
;	日の出と日の入りは太陽の上の縁が、月の出と月の入りは月の中心がその場所 (高さ 0 m) の地平線に
;	かかるとき。地平線での大気の屈折は 35 分 8 秒、月の視差はその場所から見たもの。場所は basho_settei
;	で決め、それまでは東京 (旧東京天文台の子午環、北緯 35 度 39 分 27.7 秒、東経 139 度 44 分 29.27 秒)。
;	太陽と月の位置は天体暦に合わせた級数 (tolvikdata.as の tolvik_series_fill) から計算する。hinode
;	が月ごとにその月のすべての時刻を読み替え、nanchuu、hinoiri、tsukinode、tsukinoiri、kimenhi はそれを
;	読むので、hinode のモジュールより前に置く。basho_settei も。

;	tolvik_sky_read 表, 表の番号: その日 (tolvik_year, tolvik_month, tolvik_day) の値を tolvik_value に (答え
;	ない日付なら -1)。その月を読み替えた枠があれば (値が 0 でなければ) そこから読み、なければ tolvik_sky_value
;	で (用意、読み替え、南中と輝面比も)。枠を見る前に日付を確かめる (13 月は次の年の 1 月の枠と同じ数になる)。
#define global tolvik_sky_read(%1, %2) \
	tolvik_value = 0 : \
	if tolvik_last_answered@tolvik_hinode { \
		if tolvik_days_outside(tolvik_year, tolvik_month, tolvik_day, tolvik_days_first_year, tolvik_days_last_year) = 0 { \
			tolvik_slot_key = tolvik_year * 12 + tolvik_month : \
			if tolvik_slot_month@tolvik_hinode(tolvik_slot_key \ 24) = tolvik_slot_key { tolvik_value = %1(tolvik_slot_key \ 24 * 32 + tolvik_day) } \
		} \
	} : \
	if tolvik_value = 0 { tolvik_value = tolvik_sky_value(%2, tolvik_year, tolvik_month, tolvik_day) }

#module tolvik_basho_settei

;	basho_settei 緯度, 経度: 場所を決める (度。北緯と東経が正)。北緯 20～46 度、東経 122～154 度の
;	ほかは stat = -1 で、場所はそのまま (決めれば 0)。その場所で読み替えた月はすべて読み替え直す。
#deffunc basho_settei double tolvik_latitude, double tolvik_longitude
	if (tolvik_latitude >= 20.0) & (tolvik_latitude <= 46.0) & (tolvik_longitude >= 122.0) & (tolvik_longitude <= 154.0) {
		tolvik_place_at tolvik_latitude, tolvik_longitude
		return 0
	}
	return -1

#global

#module tolvik_nanchuu
#define tolvik_days_part
#include "tolvikdata.as"

;	nanchuu(年, 月, 日): その日に太陽 (の中心) が子午線を通る時刻 ("11:46"。数字は半角)。
;	1873年1月1日～2100年12月31日の本当にある日付のほかは "" で stat = -1 (答えれば 0)。
#defcfunc nanchuu int tolvik_year, int tolvik_month, int tolvik_day
	tolvik_sky_read tolvik_transits@tolvik_hinode, 1
	tolvik_answer_or tolvik_stat@tolvik_hinode, "", tolvik_time_texts@tolvik_hinode(tolvik_value \ 1442)

#global

#module tolvik_hinoiri
#define tolvik_days_part
#include "tolvikdata.as"

;	hinoiri(年, 月, 日): その日の日の入りの時刻 ("16:38")。stat は nanchuu と同じ。
#defcfunc hinoiri int tolvik_year, int tolvik_month, int tolvik_day
	tolvik_sky_read tolvik_decoded@tolvik_hinode, 0
	tolvik_answer_or tolvik_stat@tolvik_hinode, "", tolvik_time_texts@tolvik_hinode(tolvik_value / 1442)

#global

#module tolvik_tsukinode
#define tolvik_days_part
#include "tolvikdata.as"

;	tsukinode(年, 月, 日): その日の月の出の時刻。月の出のない日 (月の出はおよそ 50 分ずつ遅れる
;	ので、ひと月に一度ほど) は ""。stat は nanchuu と同じ。
#defcfunc tsukinode int tolvik_year, int tolvik_month, int tolvik_day
	tolvik_sky_read tolvik_moon_times@tolvik_hinode, 2
	tolvik_answer_or tolvik_stat@tolvik_hinode, "", tolvik_time_texts@tolvik_hinode(tolvik_value \ 1442)

#global

#module tolvik_tsukinoiri
#define tolvik_days_part
#include "tolvikdata.as"

;	tsukinoiri(年, 月, 日): その日の月の入りの時刻。月の入りのない日は ""。stat は nanchuu と同じ。
#defcfunc tsukinoiri int tolvik_year, int tolvik_month, int tolvik_day
	tolvik_sky_read tolvik_moon_times@tolvik_hinode, 2
	tolvik_answer_or tolvik_stat@tolvik_hinode, "", tolvik_time_texts@tolvik_hinode(tolvik_value / 1442)

#global

#module tolvik_kimenhi
#define tolvik_days_part
#include "tolvikdata.as"

;	kimenhi(年, 月, 日): その日の正午 (日本標準時) の月の輝面比 (光って見える面の割合、0.00～1.00 の
;	実数を小数 2 桁に丸めたもの。strf("%.2f", kimenhi(年, 月, 日)) で表示できる)。地球の中心から見たもの
;	で、場所によらない。1873年1月1日～2100年12月31日の本当にある日付のほかは -1.0 で stat = -1。
#defcfunc kimenhi int tolvik_year, int tolvik_month, int tolvik_day
	tolvik_sky_read tolvik_transits@tolvik_hinode, 1
	tolvik_answer_or tolvik_stat@tolvik_hinode, -1.0, double(tolvik_value / 1442 - 1) / 100

#global

#module tolvik_hinode
#define tolvik_days_part
#include "tolvikdata.as"
#const double tolvik_arcsecond 4.84813681109536e-6
#const double tolvik_turn 6.283185307179586
#define ctype tolvik_asin(%1) atan(%1, sqrt(1.0 - (%1) * (%1)))
#define ctype tolvik_acos(%1) atan(sqrt(1.0 - (%1) * (%1)), %1)
;	tolvik_cubic(配列, i, q): 配列の i～i + 3 番の値を通る 3 次式の、i + q 番 (q は 0～3 の実数) での値。
#define ctype tolvik_cubic(%1, %2, %3) ( \
	(%3 - 1) * (%3 - 2) * (%3 - 3) / -6 * %1(%2) + %3 * (%3 - 2) * (%3 - 3) / 2 * %1((%2) + 1) + \
	%3 * (%3 - 1) * (%3 - 3) / -2 * %1((%2) + 2) + %3 * (%3 - 1) * (%3 - 2) / 6 * %1((%2) + 3))
;	tolvik_interpolated(節点の配列): tolvik_place_of の、節点 tolvik_k - 2～tolvik_k + 3 の値の重み
;	tolvik_w0～tolvik_w5 の和。
#define ctype tolvik_interpolated(%1) ( \
	tolvik_w0 * %1(tolvik_k - 2, tolvik_body) + tolvik_w1 * %1(tolvik_k - 1, tolvik_body) + tolvik_w2 * %1(tolvik_k, tolvik_body) + \
	tolvik_w3 * %1(tolvik_k + 1, tolvik_body) + tolvik_w4 * %1(tolvik_k + 2, tolvik_body) + tolvik_w5 * %1(tolvik_k + 3, tolvik_body))

;	hinode(年, 月, 日): その日の日の出の時刻 ("06:51"。数字は半角)。1873年1月1日～2100年12月31日の
;	本当にある日付のほかは "" で stat = -1 (答えれば 0)。
#defcfunc hinode int tolvik_year, int tolvik_month, int tolvik_day
	tolvik_sky_read tolvik_decoded, 0
	tolvik_text_answer tolvik_time_texts(tolvik_value \ 1442)

;	tolvik_sky_value(表, 年, 月, 日): その日の値 (答えない日付なら -1)。表は 0 日の出と日の入り (tolvik_decoded)、
;	1 南中と輝面比 (tolvik_transits)、2 月の出と月の入り (tolvik_moon_times)。読み替えた月は 24 の枠の
;	どれか ((年 * 12 + 月) を 24 で割った余りの枠。日 d は 枠 * 32 + d 番) にあり、枠の月
;	tolvik_slot_month が違えば読み替える (南中と輝面比は、初めて尋ねられたときに tolvik_noons で)。
;	最初の呼び出しで、答えない日付でも用意する (stat の変数も)。6 つの関数がこれで引く。
#defcfunc tolvik_sky_value int tolvik_table, int tolvik_year, int tolvik_month, int tolvik_day
	if tolvik_day_outside(tolvik_days_first_year) {
		if tolvik_last_answered : return -1
		tolvik_setup
		if tolvik_day_outside(tolvik_days_first_year) : return -1
	}
	tolvik_slot = (tolvik_year * 12 + tolvik_month) \ 24 : tolvik_slot_at = tolvik_slot * 32 + tolvik_day
	if tolvik_slot_month(tolvik_slot) ! tolvik_year * 12 + tolvik_month : tolvik_decode tolvik_year, tolvik_month
	if tolvik_table = 0 : return tolvik_decoded(tolvik_slot_at)
	if tolvik_table = 2 : return tolvik_moon_times(tolvik_slot_at)
	if tolvik_transits(tolvik_slot_at) = 0 : tolvik_noons tolvik_year, tolvik_month
	return tolvik_transits(tolvik_slot_at)

;	最初の呼び出しで一度: 級数、場所 (basho_settei がまだなら東京)、節点の配列、時刻の文字列。
#deffunc local tolvik_setup
	tolvik_series_fill
	tolvik_delta_t_string = tolvik_delta_t_text
	if tolvik_place_set = 0 : tolvik_place_at 35.0 + 39.0 / 60 + 27.7 / 3600, 139.0 + 44.0 / 60 + 29.27 / 3600
	ddim tolvik_series_values, 5 * 42 : ddim tolvik_node_ra, 42, 2 : ddim tolvik_node_dec, 42, 2 : ddim tolvik_node_dist, 42, 2
	ddim tolvik_sun_times, 9
	sdim tolvik_time_texts, 8, 1442
	dim tolvik_decoded, 24 * 32 : dim tolvik_transits, 24 * 32 : dim tolvik_moon_times, 24 * 32
	tolvik_forget
	tolvik_prepared tolvik_last_answered, tolvik_days_last_year
	return

;	tolvik_place_at 緯度, 経度: 場所 (度) を決め、読み替えた月を忘れる。basho_settei が呼ぶ。
;	tolvik_rho_cos、tolvik_rho_sin: その場所の、赤道面からと地軸からの (地球の楕円体の上の) 距離 (天文単位)。
#deffunc tolvik_place_at double tolvik_latitude, double tolvik_longitude
	tolvik_place_set = 1
	tolvik_place_lat = tolvik_latitude * M_PI / 180 : tolvik_place_lon = tolvik_longitude * M_PI / 180
	tolvik_reduced_lat = atan((1.0 - 1.0 / 298.257223563) * tan(tolvik_place_lat))
	tolvik_rho_cos = 6378.137 / 1.495978707e8 * cos(tolvik_reduced_lat)
	tolvik_rho_sin = 6378.137 / 1.495978707e8 * (1.0 - 1.0 / 298.257223563) * sin(tolvik_reduced_lat)
	if tolvik_last_answered : tolvik_forget
	return

;	読み替えた月を忘れる: どの枠にもまだ月がない (0)。
#deffunc local tolvik_forget
	dim tolvik_slot_month, 24
	return

;	tolvik_decode 年, 月: その月の日ごとに、日の出と日の入り (2 + その日の分、なければ 1。tolvik_decoded に
;	日の出 + 1442 * 日の入り) と月の出と月の入り (tolvik_moon_times に同じく)。南中と輝面比は tolvik_noons
;	が求めるまで 0 (月にない日は -1)。月の 1 日の 0 時 (日本標準時) の 4 日前から月の後の 5 日まで、1 日
;	ごとの節点で太陽と月の赤経、赤緯、距離を級数から求め、その間を 6 点で補間して、それぞれの時刻を解く。
;	月の出と月の入りはおよそ 24 時間 50 分ごとで、どれも前の 2 つの間隔 (1.0～1.12 日に収める) だけ先
;	から探し、時角の変わる速さも前のものから始める。
#deffunc local tolvik_decode int tolvik_this_year, int tolvik_this_month
	tolvik_month_begun
	tolvik_month_base = tolvik_slot * 32 : tolvik_slot_month(tolvik_slot) = tolvik_this_year * 12 + tolvik_this_month
	repeat 31, 1
		tolvik_event_at = tolvik_month_base + cnt
		if cnt > tolvik_month_days {
			tolvik_decoded(tolvik_event_at) = -1 : tolvik_moon_times(tolvik_event_at) = -1 : tolvik_transits(tolvik_event_at) = -1
		} else {
			tolvik_decoded(tolvik_event_at) = 1443 : tolvik_moon_times(tolvik_event_at) = 1443 : tolvik_transits(tolvik_event_at) = 0
		}
	loop
	tolvik_month_nodes tolvik_this_year, tolvik_this_month
	tolvik_sun_events -1
	tolvik_sun_events 1
	repeat 2
		tolvik_kind = cnt * 2 - 1 : tolvik_x = -0.5 : tolvik_interval = 1.035 : tolvik_rate = 6.0704
		repeat
			tolvik_found = tolvik_solve(0, tolvik_kind, tolvik_x)
			if tolvik_found >= tolvik_month_days : break
			if tolvik_found >= 0 : tolvik_set_time (tolvik_kind + 1) / 2 + 3, tolvik_found
			if cnt : tolvik_interval = limitf(tolvik_found - tolvik_found_before, 1.0, 1.12)
			tolvik_found_before = tolvik_found : tolvik_x = tolvik_found + tolvik_interval
		loop
	loop
	return

;	tolvik_noons 年, 月: 枠 tolvik_slot に読み替えた月の、日ごとの南中と正午の輝面比 (tolvik_transits に、
;	南中 (2 + 分) + 1442 * (輝面比を 100 倍に丸めて + 1))。
#deffunc local tolvik_noons int tolvik_this_year, int tolvik_this_month
	tolvik_month_begun
	tolvik_month_base = tolvik_slot * 32
	repeat tolvik_month_days, 1
		tolvik_transits(tolvik_month_base + cnt) = 1443
	loop
	tolvik_month_nodes tolvik_this_year, tolvik_this_month
	tolvik_sun_events 0
	repeat tolvik_month_days
		tolvik_transits(tolvik_month_base + cnt + 1) += int(tolvik_lit_at(0.5 + cnt) * 100 + 0.5) * 1442
	loop
	return

;	tolvik_month_nodes 年, 月: その月の節点 (いまの節点がその月のものでなければ求める。節点は地球の中心から
;	見たもので、場所によらない)。tolvik_first_jd: その月の 1 日 0 時のユリウス日。
#deffunc local tolvik_month_nodes int tolvik_nodes_year, int tolvik_nodes_of_month
	if tolvik_nodes_month = tolvik_nodes_year * 12 + tolvik_nodes_of_month : return
	tolvik_nodes_month = tolvik_nodes_year * 12 + tolvik_nodes_of_month
	tolvik_first_jd = 2440587.5 + tolvik_day_number(tolvik_nodes_year, tolvik_nodes_of_month, 1) - 0.375
	tolvik_nodes tolvik_nodes_year, tolvik_nodes_of_month
	return

;	tolvik_nodes 年, 月: 節点は、その月の 1 日 0 時の k - 4 日後 (k = 0～月の日数 + 9。級数は 41 番まで求める)。級数は項ごとに、すべての節点で足す
;	(節点の T は等間隔なので、項の角は節点ごとに同じだけ進む)。ΔT はその月の中ほどの値、章動による
;	恒星時のずれ tolvik_equinoxes も。
#deffunc local tolvik_nodes int tolvik_node_year, int tolvik_node_month
	tolvik_node_count = tolvik_month_days + 10
	tolvik_months_year = double(tolvik_node_year) + (double(tolvik_node_month) - 0.5) / 12 - tolvik_delta_t_first_year - 0.5
	tolvik_delta_year = int(tolvik_months_year)
	tolvik_delta = tolvik_delta_t_at(tolvik_delta_year) + (tolvik_months_year - tolvik_delta_year) * (tolvik_delta_t_at(tolvik_delta_year + 1) - tolvik_delta_t_at(tolvik_delta_year))
	tolvik_t0 = (tolvik_first_jd - 4 + tolvik_delta / 86400 - 2451545.0) / 36525 : tolvik_t_step = 1.0 / 36525
	repeat 5
		tolvik_series = cnt : tolvik_poly_at = tolvik_series * 5
		repeat 42, tolvik_series * 42
			tolvik_t = tolvik_t0 + tolvik_t_step * (cnt - tolvik_series * 42)
			tolvik_series_values(cnt) = tolvik_series_polys(tolvik_poly_at) + tolvik_t * (tolvik_series_polys(tolvik_poly_at + 1) + tolvik_t * (tolvik_series_polys(tolvik_poly_at + 2) + tolvik_t * (tolvik_series_polys(tolvik_poly_at + 3) + tolvik_t * tolvik_series_polys(tolvik_poly_at + 4))))
		loop
		repeat tolvik_series_starts(tolvik_series + 1) - tolvik_series_starts(tolvik_series), tolvik_series_starts(tolvik_series)
			tolvik_term_at = cnt * 3 : tolvik_amplitude = 0.0001 * tolvik_series_ints(tolvik_term_at)
			tolvik_rate2 = 0.000000001 * tolvik_series_ints(tolvik_term_at + 2)
			tolvik_angle = 0.00000001 * tolvik_series_ints(tolvik_term_at + 1) + tolvik_t0 * (tolvik_series_rates(cnt) + tolvik_t0 * tolvik_rate2)
			tolvik_angle_step = tolvik_t_step * (tolvik_series_rates(cnt) + tolvik_t0 * 2 * tolvik_rate2)
			repeat 42, tolvik_series * 42
				tolvik_series_values(cnt) += tolvik_amplitude * sin(tolvik_angle) : tolvik_angle += tolvik_angle_step
			loop
		loop
	loop
	repeat tolvik_node_count
		tolvik_t = tolvik_t0 + tolvik_t_step * cnt
		tolvik_node_ecliptic
		tolvik_node_place 0, cnt, tolvik_series_values(cnt), tolvik_series_values(42 + cnt), tolvik_series_values(84 + cnt)
		tolvik_node_place 1, cnt, tolvik_series_values(126 + cnt), 0.0, tolvik_series_values(168 + cnt)
		if cnt = tolvik_node_count / 2 {
			tolvik_nutation_sum = 0.0
			repeat 4
				tolvik_term_at = cnt * 4
				tolvik_nutation_sum += tolvik_nutation(tolvik_term_at) * sin(tolvik_nutation(tolvik_term_at + 1) + tolvik_t * (tolvik_nutation(tolvik_term_at + 2) + tolvik_t * tolvik_nutation(tolvik_term_at + 3)))
			loop
			tolvik_equinoxes = tolvik_nutation_sum * cos(tolvik_obliquity_now) * tolvik_arcsecond
		}
	loop
	return

;	その T の黄道傾斜角 tolvik_obliquity_now (ラジアン)。
#deffunc local tolvik_node_ecliptic
	tolvik_node_omega = tolvik_nutation(1) + tolvik_t * (tolvik_nutation(2) + tolvik_t * tolvik_nutation(3))
	tolvik_obliquity_now = (tolvik_obliquity(0) + tolvik_t * (tolvik_obliquity(1) + tolvik_t * (tolvik_obliquity(2) + tolvik_t * tolvik_obliquity(3))) + 9.20 * cos(tolvik_node_omega)) * tolvik_arcsecond
	return

;	tolvik_node_place 天体, 節点, 黄経, 黄緯, 距離 (秒角。距離は 206264.8 倍の自然対数): その節点の赤経
;	(前の節点から続くように)、赤緯、距離 (天文単位)。天体は 0 月、1 太陽。
#deffunc local tolvik_node_place int tolvik_body, int tolvik_node, double tolvik_longitude_as, double tolvik_latitude_as, double tolvik_distance_as
	tolvik_lambda = tolvik_longitude_as * tolvik_arcsecond : tolvik_beta = tolvik_latitude_as * tolvik_arcsecond
	tolvik_ra = atan(sin(tolvik_lambda) * cos(tolvik_obliquity_now) - tan(tolvik_beta) * sin(tolvik_obliquity_now), cos(tolvik_lambda))
	if tolvik_node {
		tolvik_ra -= tolvik_turn * int((tolvik_ra - tolvik_node_ra(tolvik_node - 1, tolvik_body)) / tolvik_turn)
		if tolvik_ra - tolvik_node_ra(tolvik_node - 1, tolvik_body) > M_PI : tolvik_ra -= tolvik_turn
		if tolvik_ra - tolvik_node_ra(tolvik_node - 1, tolvik_body) < -M_PI : tolvik_ra += tolvik_turn
	}
	tolvik_node_ra(tolvik_node, tolvik_body) = tolvik_ra
	tolvik_node_dec(tolvik_node, tolvik_body) = tolvik_asin(sin(tolvik_beta) * cos(tolvik_obliquity_now) + cos(tolvik_beta) * sin(tolvik_obliquity_now) * sin(tolvik_lambda))
	tolvik_node_dist(tolvik_node, tolvik_body) = expf(tolvik_distance_as * tolvik_arcsecond)
	return

;	tolvik_sun_events 種類: 太陽の出 (種類 -1)、南中 (0)、入り (1) が毎日ひとつずつ。月の 1 日から 4 日ごと
;	(tolvik_sun_last + 1 日分。最後は月の最後の日か、その後の 3 日のうち) の時刻を解き、ほかの日はその日をはさむ 4 つから
;	3 次の補間で求める (日ごとの時刻はなめらかで、4 日の間隔の補間の誤差は 0.001 秒より小さい)。どれも
;	前の 2 つの間隔だけ先から探し、時角の変わる速さも前のものから始める。
#deffunc local tolvik_sun_events int tolvik_sun_kind
	tolvik_sun_last = (tolvik_month_days + 2) / 4
	tolvik_x = 0.5 : tolvik_interval = 4.0 : tolvik_rate = 6.2660
	repeat tolvik_sun_last + 1
		tolvik_found = tolvik_solve(1, tolvik_sun_kind, tolvik_x)
		tolvik_sun_times(cnt) = tolvik_found - 4 * cnt
		if cnt : tolvik_interval = tolvik_found - tolvik_found_before
		tolvik_found_before = tolvik_found : tolvik_x = tolvik_found + tolvik_interval
	loop
	repeat tolvik_month_days
		tolvik_first_point = limit(cnt / 4 - 1, 0, tolvik_sun_last - 3) : tolvik_q = 0.25 * (cnt - 4 * tolvik_first_point)
		tolvik_set_time tolvik_sun_kind + 1, tolvik_cubic(tolvik_sun_times, tolvik_first_point, tolvik_q) + cnt
	loop
	return

;	tolvik_solve(天体, 種類, x): x 日に近い、その天体の出 (種類 -1)、南中 (0)、入り (1) の時刻 (月の 1 日
;	0 時から何日か)。その場所から見た時角が、出入りの時角 (地平線で 35 分 8 秒の屈折、太陽は上の縁)
;	か 0 になるまで、時角の差を割線法で詰める (0.000001 ラジアンまで。およそ 0.014 秒)。最初の一歩は
;	時角の変わる速さ tolvik_rate (ラジアン/日) で進み、解いたあとの tolvik_rate は最後の割線の傾き。
#defcfunc local tolvik_solve int tolvik_body, int tolvik_kind_asked, double tolvik_guess
	tolvik_solved = tolvik_guess
	repeat 8
		tolvik_place_of tolvik_body, tolvik_solved
		tolvik_days_j2000 = tolvik_first_jd + tolvik_solved - 2451545.0 : tolvik_tu = tolvik_days_j2000 / 36525
		tolvik_sidereal = (280.46061837 + 360.98564736629 * tolvik_days_j2000 + tolvik_tu * tolvik_tu * (0.000387933 - tolvik_tu / 38710000)) * M_PI / 180 + tolvik_equinoxes + tolvik_place_lon
		tolvik_hour = tolvik_sidereal - tolvik_at_ra
		tolvik_cx = tolvik_at_dist * cos(tolvik_at_dec) * cos(tolvik_hour) - tolvik_rho_cos
		tolvik_cy = tolvik_at_dist * cos(tolvik_at_dec) * sin(tolvik_hour)
		tolvik_cz = tolvik_at_dist * sin(tolvik_at_dec) - tolvik_rho_sin
		tolvik_topo_hour = atan(tolvik_cy, tolvik_cx) : tolvik_topo_dec = atan(tolvik_cz, sqrt(tolvik_cx * tolvik_cx + tolvik_cy * tolvik_cy))
		tolvik_target = 0.0
		if tolvik_kind_asked {
			tolvik_horizon = -2108.0 * tolvik_arcsecond
			if tolvik_body : tolvik_horizon -= 959.63 * tolvik_arcsecond / tolvik_at_dist
			tolvik_target = tolvik_acos((sin(tolvik_horizon) - sin(tolvik_place_lat) * sin(tolvik_topo_dec)) / (cos(tolvik_place_lat) * cos(tolvik_topo_dec))) * tolvik_kind_asked
		}
		tolvik_left = tolvik_target - tolvik_topo_hour
		tolvik_left -= tolvik_turn * int(tolvik_left / tolvik_turn)
		if tolvik_left > M_PI : tolvik_left -= tolvik_turn
		if tolvik_left < -M_PI : tolvik_left += tolvik_turn
		if absf(tolvik_left) < 0.000001 : break
		if cnt & (tolvik_solved ! tolvik_solved_before) : tolvik_rate = (tolvik_left_before - tolvik_left) / (tolvik_solved - tolvik_solved_before)
		tolvik_solved_before = tolvik_solved : tolvik_left_before = tolvik_left
		tolvik_solved += tolvik_left / tolvik_rate
		;	割線の一歩のあとの誤差は、前の 2 つの誤差の積のおよそ 1000 分の 1 なので、0.001 ラジアン
		;	より近ければ、もう一度確かめない。
		if (absf(tolvik_left) < 0.001) & (cnt > 0) : break
		;	節点の外へは出ない (月の 1 日の 1 日半前から、月の後の 3 日目まで)。
		if tolvik_solved < -1.5 : tolvik_solved = -1.5
		if tolvik_solved > 2.9 + tolvik_month_days : tolvik_solved = 2.9 + tolvik_month_days
	loop
	return tolvik_solved

;	tolvik_lit_at(x): x 日 (月の 1 日 0 時から) の月の輝面比 (0～1): 地心から見た太陽と月の離角と距離
;	から、月の位相角を求めて (1 + cos 位相角) / 2。
#defcfunc local tolvik_lit_at double tolvik_at
	tolvik_place_of 1, tolvik_at
	tolvik_sun_ra = tolvik_at_ra : tolvik_sun_dec = tolvik_at_dec : tolvik_sun_dist = tolvik_at_dist
	tolvik_place_of 0, tolvik_at
	tolvik_elongation = tolvik_acos(sin(tolvik_sun_dec) * sin(tolvik_at_dec) + cos(tolvik_sun_dec) * cos(tolvik_at_dec) * cos(tolvik_sun_ra - tolvik_at_ra))
	tolvik_phase_angle = atan(tolvik_sun_dist * sin(tolvik_elongation), tolvik_at_dist - tolvik_sun_dist * cos(tolvik_elongation))
	return (1.0 + cos(tolvik_phase_angle)) / 2

;	tolvik_set_time 時刻, x: 月の 1 日 0 時から x 日の時刻を、その日の時刻の値 (0 日の出、1 南中、
;	2 日の入り、3 月の出、4 月の入り) に。
#deffunc local tolvik_set_time int tolvik_which, double tolvik_at
	tolvik_event_day = int(tolvik_at) + 1
	tolvik_event_minute = int((tolvik_at - int(tolvik_at)) * 1440 + 0.5)
	if tolvik_event_minute > 1439 : tolvik_event_minute = 1439
	tolvik_time_texts(2 + tolvik_event_minute) = strf("%02d:%02d", tolvik_event_minute / 60, tolvik_event_minute \ 60)
	tolvik_event_at = tolvik_month_base + tolvik_event_day
	tolvik_event_code = 1 + tolvik_event_minute
	if tolvik_which = 0 : tolvik_decoded(tolvik_event_at) += tolvik_event_code
	if tolvik_which = 1 : tolvik_transits(tolvik_event_at) += tolvik_event_code
	if tolvik_which = 2 : tolvik_decoded(tolvik_event_at) += tolvik_event_code * 1442
	if tolvik_which = 3 : tolvik_moon_times(tolvik_event_at) += tolvik_event_code
	if tolvik_which = 4 : tolvik_moon_times(tolvik_event_at) += tolvik_event_code * 1442
	return

;	tolvik_place_of 天体, x: 月の 1 日 0 時から x 日 (-1～月の日数 + 1) の、その天体の地心の赤経
;	tolvik_at_ra、赤緯 tolvik_at_dec、距離 tolvik_at_dist (前後 6 つの節点の Lagrange 補間)。
#deffunc local tolvik_place_of int tolvik_body, double tolvik_at
	tolvik_from = tolvik_at + 4.0 : tolvik_k = int(tolvik_from) : tolvik_p = tolvik_from - tolvik_k
	tolvik_w_a = tolvik_p + 2 : tolvik_w_b = tolvik_p + 1 : tolvik_w_d = tolvik_p - 1 : tolvik_w_e = tolvik_p - 2 : tolvik_w_f = tolvik_p - 3
	tolvik_w0 = tolvik_w_b * tolvik_p * tolvik_w_d * tolvik_w_e * tolvik_w_f / -120
	tolvik_w1 = tolvik_w_a * tolvik_p * tolvik_w_d * tolvik_w_e * tolvik_w_f / 24
	tolvik_w2 = tolvik_w_a * tolvik_w_b * tolvik_w_d * tolvik_w_e * tolvik_w_f / -12
	tolvik_w3 = tolvik_w_a * tolvik_w_b * tolvik_p * tolvik_w_e * tolvik_w_f / 12
	tolvik_w4 = tolvik_w_a * tolvik_w_b * tolvik_p * tolvik_w_d * tolvik_w_f / -24
	tolvik_w5 = tolvik_w_a * tolvik_w_b * tolvik_p * tolvik_w_d * tolvik_w_e / 120
	tolvik_at_ra = tolvik_interpolated(tolvik_node_ra)
	tolvik_at_dec = tolvik_interpolated(tolvik_node_dec)
	tolvik_at_dist = tolvik_interpolated(tolvik_node_dist)
	return

#global

;	---- 暦注の番号、日の計算: 通算日、日付、月の日数 (どちらの形でも、tolvikdata.as から) ----
;	日の関数と同じく関数ごとにモジュールが 1 つ。senjitsucode と zassetsucode は表を持たず、
;	senjitsu と zassetsu が読み替えた日の値を読む (月をまだ読み替えていなければ、その関数を呼ぶ)。
;	この節のモジュールは、呼ぶ関数 (senjitsu、zassetsu、shukujitsu) より前に置く (HSP のコンパイラは、
;	前で定義した関数への呼び出しを、使わない関数からのものでも数えて、モジュールを除かなくなる)。

#module tolvik_senjitsucode
#define tolvik_days_part
#include "tolvikdata.as"

;	senjitsucode(年, 月, 日): その日の選日をビットで (senjitsu の順に 1 天赦日、2 一粒万倍日、
;	4 甲子の日、8 己巳の日、16 巳の日、32 寅の日、64 不成就日、128 三隣亡。なければ 0)。
;	1873年1月1日～2100年12月31日の本当にある日付のほかは -1。stat も同じ値になる。
;	senjitsu が月ごとに読み替えた値 (選日のビット + 1) を読む。
#define tolvik_ask_senjitsu tolvik_ignored = senjitsu(tolvik_year, tolvik_month, tolvik_day)
#defcfunc senjitsucode int tolvik_year, int tolvik_month, int tolvik_day
	tolvik_shared_lookup tolvik_decoded@tolvik_senjitsu, tolvik_last_answered@tolvik_senjitsu, tolvik_ask_senjitsu
	if tolvik_value < 0 : return -1
	return tolvik_value - 1

#global

#module tolvik_zassetsucode
#define tolvik_days_part
#include "tolvikdata.as"

;	zassetsucode(年, 月, 日): その日の雑節をビットで (1 節分、2 彼岸入り、4 彼岸明け、8 社日、
;	16 八十八夜、32 入梅、64 半夏生、128 土用入り、256 土用明け、512 土用の丑の日、1024 二百十日、
;	2048 二百二十日。なければ 0)。1873年1月1日～2100年12月31日の本当にある日付のほかは -1。
;	stat も同じ値になる。zassetsu が月ごとに読み替えた値 (雑節のビット + 1。ビットは名前の順:
;	節分、彼岸入り、彼岸明け、社日、八十八夜、二百十日、二百二十日、入梅、半夏生、土用入り、
;	土用明け、土用の丑の日) を読み、二百十日と二百二十日を 1024 と 2048 に、入梅から土用の丑の日
;	を 32 から 512 に並べ替える。
#define tolvik_ask_zassetsu tolvik_ignored = zassetsu(tolvik_year, tolvik_month, tolvik_day)
#defcfunc zassetsucode int tolvik_year, int tolvik_month, int tolvik_day
	tolvik_shared_lookup tolvik_decoded@tolvik_zassetsu, tolvik_last_answered@tolvik_zassetsu, tolvik_ask_zassetsu
	if tolvik_value < 0 : return -1
	tolvik_value--
	return (tolvik_value & 31) | ((tolvik_value & 96) << 5) | ((tolvik_value >> 2) & 992)

#global

#module tolvik_tsuusan
#define tolvik_days_part
#include "tolvikdata.as"

;	tsuusan(年, 月, 日): その日の通算日 (修正ユリウス日: 1858年11月17日を 0 として数えた日。
;	1873年1月1日が 5159、2027年1月1日が 61406、2100年12月31日が 88433)。2 つの日の差が、
;	その間の日数になる。1873年1月1日～2100年12月31日の本当にある日付のほかは -1。stat も
;	同じ値になる。
#defcfunc tsuusan int tolvik_year, int tolvik_month, int tolvik_day
	tolvik_day_lookup tolvik_days_first_year
	return tolvik_value

;	最初の呼び出しで一度: 読み替える配列。
#deffunc local tolvik_setup
	dim tolvik_decoded, tolvik_days_size
	tolvik_last_answered = tolvik_days_last_year
	return

;	tolvik_decode 年, 月: その月の日ごとの通算日。
#deffunc local tolvik_decode int tolvik_this_year, int tolvik_this_month
	tolvik_first_day_number = tolvik_mjd(tolvik_this_year, tolvik_this_month, 1)
	tolvik_month_fill tolvik_first_day_number + cnt - 1
	return

#global

#module tolvik_gethizuke
#define tolvik_days_part
#include "tolvikdata.as"

;	gethizuke 配列, 通算日: 通算日 (tsuusan の答え。5159～88433) の日付を int の配列に入れ、
;	stat = 0: (0) 年、(1) 月、(2) 日。3 要素以上の int の配列はそのままで (0～2 だけ書く)、
;	そのほかは dim 配列, 3 にしてから入れる。gethizuke v, tsuusan(年, 月, 日) + 30 で 30 日後。
;	範囲の外なら、配列はそのままで stat = -1。通算日の 32 日ずつを、初めて引くときに
;	tolvik_decoded (通算日 - 5159 + 1) に 年 * 10000 + 月 * 100 + 日 で読み替える。
#define tolvik_block_decode tolvik_decode tolvik_day_number_asked
#deffunc gethizuke array tolvik_date, int tolvik_day_number_asked
	tolvik_lookup (tolvik_day_number_asked < tolvik_first_mjd) | (tolvik_day_number_asked > tolvik_last_answered), tolvik_day_number_asked - tolvik_first_mjd + 1, tolvik_block_decode
	if tolvik_value < 0 : return -1
	tolvik_int_array tolvik_date, 3
	tolvik_date(0) = tolvik_value / 10000, tolvik_value / 100 \ 100, tolvik_value \ 100
	return 0

;	最初の呼び出しで一度: 読み替える配列。tolvik_last_answered はここでは最後の通算日。
#deffunc local tolvik_setup
	dim tolvik_decoded, (tolvik_last_mjd - tolvik_first_mjd) / 32 * 32 + 33
	tolvik_last_answered = tolvik_last_mjd
	return

;	tolvik_decode 通算日: その通算日を含む 32 日 (1873年1月1日から 32 日ずつ) を読み替える。
#deffunc local tolvik_decode int tolvik_day_number_of
	tolvik_block_start = (tolvik_day_number_of - tolvik_first_mjd) / 32 * 32
	tolvik_civil tolvik_first_mjd + tolvik_block_start + 678881		; 紀元 0 年 3 月 1 日から
	repeat 32, 1
		tolvik_decoded(tolvik_block_start + cnt) = tolvik_civil_year * 10000 + tolvik_civil_month * 100 + tolvik_civil_day
		tolvik_next_day
	loop
	return

#global

#module tolvik_nissu
#define tolvik_days_part
#include "tolvikdata.as"

;	nissu(年, 月): その月の日数 (28～31)。年が 1873～2100 の外か、月が 1～12 の外なら -1。
;	stat も同じ値になる。
#defcfunc nissu int tolvik_year, int tolvik_month
	if tolvik_month_outside(tolvik_year, tolvik_month, tolvik_days_first_year, tolvik_days_last_year) : return -1
	return tolvik_month_length(tolvik_year, tolvik_month)

#global

;	---- 営業日 (どちらの形でも、tolvikdata.as から) ----
;	営業日の関数は会社の決まり (休む曜日、休日、年ごとの休み、休業日と出勤日) を 1 つ持つので、
;	1 つのモジュールにまとめる (どれかを使えば、みな .ax に入る)。休日は shukujitsu に尋ねる。年を初めて引くときに、その年の
;	日ごとに営業日か、1 月 1 日からの営業日の数、何番目の営業日がどの日かを数えておくので、n 日後も
;	日数も、その年の表を引くだけで答える (年をまたげば、年ごとの営業日の数を足す)。決まりを変えると
;	数え直す (休業日と出勤日はその年だけ)。命令は、呼ぶものより前に置く (HSP のコンパイラは、前で
;	定義した命令・関数への呼び出しを、使わない命令からのものでも数えて、モジュールを除かなくなる。
;	休日を尋ねる shukujitsu もこの後に置く)。

#module tolvik_eigyoubi
#define tolvik_days_part
#include "tolvikdata.as"

;	モジュールの変数 (日の添字は tolvik_days_base(年, 月) + 日、年の番号は 年 - 1873):
;	  tolvik_decoded        日ごとに 2 営業日、1 休み、-1 月にない日、0 まだ日ごとに数えていない年の日
;	  tolvik_business_so_far      日ごとに、その年の 1 月 1 日からその日までの営業日の数
;	  tolvik_nth      年の番号 * 367 + k: その年の k 番目 (1 から) の営業日の添字。tolvik_nth_day: その年の日 (1 月 1 日が 0)
;	  tolvik_total    年ごとに、その年の営業日の数 + 1 (0 はまだ数えていない年。日ごとに数えなくても、
;	                  曜日と休日と毎年の休みと印の日から計算で求める)
;	  tolvik_upto     年ごとに、1873 年からその年の前の年までの営業日の数 (tolvik_upto_known 番の年まで)
;	  tolvik_day_marks    日ごとに 1 休業日 (eigyoubi_yasumi)、2 出勤日 (eigyoubi_shukkin)
;	  tolvik_marked   年ごとに、印をつけた日の数。tolvik_mark_list: 印をつけた日の添字 (tolvik_mark_count 個)
;	  tolvik_rest_days、tolvik_holidays、tolvik_span_from、tolvik_span_to  eigyoubi_settei の決まり
;	tolvik_index_year(添字)、tolvik_index_month(添字): 日の添字の年と月 (日は 添字 \ 32)。
#define ctype tolvik_index_year(%1) (((%1) / 32 - 1) / 12 + tolvik_days_first_year)
#define ctype tolvik_index_month(%1) (((%1) / 32 - 1) \ 12 + 1)
;	tolvik_year_of(添字): 日の添字の年の番号。
#define ctype tolvik_year_of(%1) (((%1) / 32 - 1) / 12)
;	tolvik_year_count: 年の数 (1873～2100年)。
#const tolvik_year_count tolvik_days_last_year - tolvik_days_first_year + 1
;	tolvik_year_ready 年の番号: その年を、まだなら日ごとに数える。
#define tolvik_year_ready(%1) \
	if tolvik_decoded(((%1) * 12 + 1) * 32 + 1) = 0 { tolvik_decode (%1) + tolvik_days_first_year, 1 }
;	tolvik_upto_ready 年の番号: tolvik_upto をその年まで求めておく。
#define tolvik_upto_ready(%1) if tolvik_upto_known < (%1) { tolvik_count_upto %1 }
;	tolvik_in_span(年の日): その日が毎年の休み (tolvik_year_begun の年の tolvik_span_lo～tolvik_span_hi) の中なら 1。
;	tolvik_year_begun 年: その年を数える前に: 1 月 1 日の曜日 tolvik_first_weekday、2 月の日数 tolvik_feb、
;	毎年の休みの年の日 tolvik_span_lo～tolvik_span_hi (年をまたぐなら tolvik_span_lo > tolvik_span_hi)、
;	休日 (tolvik_holidays_of)。年ごとに数える道で呼び出しの手間を増やさないように、命令でなくマクロ。
#define tolvik_span_days_of(%1) \
	tolvik_span_lo = tolvik_key_day(%1, tolvik_span_from, 0) : \
	tolvik_span_hi = tolvik_key_day(%1, tolvik_span_to, 1)
#define tolvik_year_begun(%1) \
	tolvik_first_weekday = tolvik_weekday(%1, 1, 1) : \
	tolvik_feb = 28 + tolvik_leap_year(%1) : \
	tolvik_span_lo = 1 : \
	tolvik_span_hi = 0 : \
	if tolvik_span_from { tolvik_span_days_of %1 } : \
	tolvik_holidays_of %1
;	tolvik_holidays_marked: tolvik_year_begun の年の休日の位置 (月 * 32 + 日 - 32) に、tolvik_holiday_on の 1 を。
#define tolvik_holidays_marked \
	dim tolvik_holiday_on, 12 * 32 : \
	repeat tolvik_holiday_count : \
	tolvik_holiday_on(tolvik_holiday_places(cnt)) = 1 : \
	loop
#define ctype tolvik_in_span(%1) ((tolvik_span_from ! 0) & ( \
	((tolvik_span_from <= tolvik_span_to) & ((%1) >= tolvik_span_lo) & ((%1) <= tolvik_span_hi)) | \
	((tolvik_span_from > tolvik_span_to) & (((%1) >= tolvik_span_lo) | ((%1) <= tolvik_span_hi)))))

;	eigyoubi(年, 月, 日): 営業日なら 1、休みの日なら 0 (決まりは eigyoubi_settei。決める前は
;	土曜・日曜と休日が休み)。1873年1月1日～2100年12月31日の本当にある日付のほかは -1。stat も
;	同じ値になる。
#defcfunc eigyoubi int tolvik_year, int tolvik_month, int tolvik_day
	tolvik_day_lookup tolvik_days_first_year
	if tolvik_value < 0 : return -1
	return tolvik_value - 1

;	renkyuu(年, 月, 日): その日を含む、続いた休みの日の数 (3 連休の土曜なら 3)。営業日なら 0。
;	範囲の端まで休みが続けば、端までを数える。eigyoubi と同じく、ない日付などは -1。
#defcfunc renkyuu int tolvik_year, int tolvik_month, int tolvik_day
	tolvik_day_lookup tolvik_days_first_year
	if tolvik_value < 0 : return -1
	if tolvik_value = 2 : return 0
	;	前の営業日 (その年の tolvik_business_so_far 番目) と次の営業日の、年の日の間。年の初めより前なら
	;	前の年から続く休みを、年の終わりより後なら次の年へ続く休みを、その先に数える。
	tolvik_year_index = tolvik_year - tolvik_days_first_year
	tolvik_wanted = tolvik_business_so_far(tolvik_days_base(tolvik_year, tolvik_month) + tolvik_day)
	if tolvik_wanted = 0 {
		tolvik_run_from = -1 - tolvik_runs_across(tolvik_year_index, -1)
	} else {
		tolvik_run_from = tolvik_nth_day(tolvik_year_index * 367 + tolvik_wanted)
	}
	if tolvik_wanted = tolvik_total(tolvik_year_index) - 1 {
		tolvik_run_to = 365 + tolvik_leap_year(tolvik_year) + tolvik_runs_across(tolvik_year_index, 1)
	} else {
		tolvik_run_to = tolvik_nth_day(tolvik_year_index * 367 + tolvik_wanted + 1)
	}
	return tolvik_run_to - tolvik_run_from - 1

;	geteigyoubi 配列, 年, 月, 日, n: その日から n 番目の営業日 (n が負なら前へ -n 番目) の日付を
;	int の配列に入れ、stat = 0: (0) 年、(1) 月、(2) 日。その日は数えない (n = 1 は次の営業日)。
;	n = 0 ならその日のまま (表計算の WORKDAY と同じ)。配列は gethizuke と同じ。ない日付や範囲の
;	外の日付、答えが 1873～2100年の外になるときは、配列はそのままで stat = -1。
#deffunc geteigyoubi array tolvik_date, int tolvik_year, int tolvik_month, int tolvik_day, int tolvik_n
	tolvik_day_lookup tolvik_days_first_year
	if tolvik_value < 0 : return -1
	tolvik_day_at = tolvik_days_base(tolvik_year, tolvik_month) + tolvik_day
	if tolvik_n {
		;	その年の何番目の営業日か。前へなら、その日が営業日ならその日を除く (2 - tolvik_value)。
		tolvik_wanted = tolvik_business_so_far(tolvik_day_at) + tolvik_n + (tolvik_n < 0) * (2 - tolvik_value)
		tolvik_year_index = tolvik_year - tolvik_days_first_year
		if (tolvik_wanted >= 1) & (tolvik_wanted < tolvik_total(tolvik_year_index)) {
			tolvik_day_at = tolvik_nth(tolvik_year_index * 367 + tolvik_wanted)
		} else {
			;	隣の年へは年を数えながら (遠くの年までの数はいらない)、遠くの年へは 1873 年から数えて何番目かで。
			if (tolvik_n >= -366) & (tolvik_n <= 366) {
				tolvik_day_at = tolvik_near_nth(tolvik_year_index, tolvik_wanted)
				if tolvik_day_at < 0 : return -1
			} else {
				;	答えの年 (tolvik_upto(年) < その数 <= tolvik_upto(年 + 1) の年) を、1 年あたりの営業日の数から
				;	見当をつけて、1 年ずつ寄せて探す。
				tolvik_upto_ready tolvik_year_count
				tolvik_wanted += tolvik_upto(tolvik_year_index)
				if (tolvik_wanted < 1) | (tolvik_wanted > tolvik_upto(tolvik_year_count)) : return -1
				tolvik_year_index = (tolvik_wanted - 1) * tolvik_year_count / tolvik_upto(tolvik_year_count)
				repeat
					if tolvik_upto(tolvik_year_index) >= tolvik_wanted { tolvik_year_index-- : continue }
					if tolvik_upto(tolvik_year_index + 1) < tolvik_wanted { tolvik_year_index++ : continue }
					break
				loop
				tolvik_year_ready tolvik_year_index
				tolvik_day_at = tolvik_nth(tolvik_year_index * 367 + tolvik_wanted - tolvik_upto(tolvik_year_index))
			}
		}
	}
	tolvik_int_array tolvik_date, 3
	tolvik_date(0) = tolvik_index_year(tolvik_day_at), tolvik_index_month(tolvik_day_at), tolvik_day_at \ 32
	return 0

;	eigyoubisuu(年 1, 月 1, 日 1, 年 2, 月 2, 日 2): 1 つ目の日から 2 つ目の日までの営業日の数
;	(両方の日も数える。表計算の NETWORKDAYS と同じ)。2 つ目の日が前なら、2 つ目から 1 つ目までの
;	数を負にして返す。どちらかがない日付や範囲の外なら -1 (stat も同じ値)。数えて -1 になる
;	こともある (前の日までの 1 日だけが営業日) ので、日付は tsuusan などで確かめておく。
#define tolvik_second_decode tolvik_decode tolvik_year2, tolvik_month2
#defcfunc eigyoubisuu int tolvik_year, int tolvik_month, int tolvik_day, int tolvik_year2, int tolvik_month2, int tolvik_day2
	tolvik_day_lookup tolvik_days_first_year
	if tolvik_value < 0 : return -1
	tolvik_lookup tolvik_days_outside(tolvik_year2, tolvik_month2, tolvik_day2, tolvik_days_first_year, tolvik_last_answered), tolvik_days_base(tolvik_year2, tolvik_month2) + tolvik_day2, tolvik_second_decode
	if tolvik_value < 0 : return -1
	tolvik_first_at = tolvik_days_base(tolvik_year, tolvik_month) + tolvik_day
	tolvik_second_at = tolvik_days_base(tolvik_year2, tolvik_month2) + tolvik_day2
	tolvik_sign = 1
	if tolvik_second_at < tolvik_first_at : tolvik_sign = -1 : tolvik_swap = tolvik_first_at : tolvik_first_at = tolvik_second_at : tolvik_second_at = tolvik_swap
	;	前の日の年の 1 月 1 日から後の日までから、前の日の前の日までを引き、間の年を足す。
	tolvik_count = tolvik_business_so_far(tolvik_second_at) - tolvik_business_so_far(tolvik_first_at) + tolvik_decoded(tolvik_first_at) - 1
	tolvik_year_index = tolvik_year_of(tolvik_first_at) : tolvik_year_index2 = tolvik_year_of(tolvik_second_at)
	if tolvik_year_index2 > tolvik_year_index {
		tolvik_upto_ready tolvik_year_index2
		tolvik_count += tolvik_upto(tolvik_year_index2) - tolvik_upto(tolvik_year_index)
	}
	return tolvik_count * tolvik_sign

;	eigyoubi_settei 曜日, 休日, 始め, 終わり: 営業日の決まりを決め、前に決めた休業日と出勤日を
;	忘れる。曜日: 休む曜日のビット (ビット w が曜日 w。0 日曜～6 土曜。65 なら日曜と土曜。0～127)。
;	休日: 1 なら shukujitsu の休日を休む (0 なら休まない)。始め、終わり: 毎年の休み (月 * 100 + 日。
;	始めが終わりより後なら年をまたぐ: 1229, 103 で 12月29日～1月3日。1231, 1231 なら 12月31日だけ)。
;	どちらも 0 ならなし。stat = 0。曜日が 0～127 の外、休日が 0 か 1 でない、始めか終わりが (うるう年の)
;	日付でない、片方だけ 0 のときは、stat = -1 で決まりはそのまま。決める前は eigyoubi_settei 65, 1, 0, 0
;	と同じ。
#deffunc eigyoubi_settei int tolvik_weekday_mask, int tolvik_hol_flag, int tolvik_span_start, int tolvik_span_end
	if (tolvik_weekday_mask < 0) | (tolvik_weekday_mask > 127) | (tolvik_hol_flag < 0) | (tolvik_hol_flag > 1) : return -1
	if (tolvik_span_start = 0) ! (tolvik_span_end = 0) : return -1
	if tolvik_span_start {
		if tolvik_span_end_wrong(tolvik_span_start) | tolvik_span_end_wrong(tolvik_span_end) : return -1
	}
	if tolvik_last_answered = 0 : tolvik_setup
	tolvik_rest_days = tolvik_weekday_mask
	tolvik_holidays = tolvik_hol_flag
	tolvik_span_from = tolvik_span_start : tolvik_span_to = tolvik_span_end
	tolvik_forget
	return 0

;	eigyoubi_yasumi 年, 月, 日: その日を休業日にする (決まりで営業日の日も休み)。eigyoubi_shukkin
;	年, 月, 日: その日を出勤日にする (決まりで休みの日も、休業日にした日も営業日)。どちらも
;	stat = 0、1873年1月1日～2100年12月31日の本当にある日付のほかは stat = -1 で何もしない。
#deffunc eigyoubi_yasumi int tolvik_year, int tolvik_month, int tolvik_day
	tolvik_mark_date tolvik_year, tolvik_month, tolvik_day, 1
	return stat

#deffunc eigyoubi_shukkin int tolvik_year, int tolvik_month, int tolvik_day
	tolvik_mark_date tolvik_year, tolvik_month, tolvik_day, 2
	return stat

;	tolvik_span_end_wrong(月 * 100 + 日): 毎年の休みの始めか終わりにならない (うるう年にもない日付) なら 1。
#defcfunc local tolvik_span_end_wrong int tolvik_span_key
	if (tolvik_span_key < 101) | (tolvik_span_key > 1231) | (tolvik_span_key \ 100 = 0) : return 1
	return tolvik_span_key \ 100 > 30 + (tolvik_span_key / 100 + tolvik_span_key / 800) \ 2 - (tolvik_span_key / 100 = 2)

;	tolvik_mark_date 年, 月, 日, ビット: その日の tolvik_day_marks にビットを立て、その年を数え直す。
;	ない日付なら stat = -1。
#deffunc local tolvik_mark_date int tolvik_this_year, int tolvik_this_month, int tolvik_this_day, int tolvik_bit
	if tolvik_days_outside(tolvik_this_year, tolvik_this_month, tolvik_this_day, tolvik_days_first_year, tolvik_days_last_year) : return -1
	if tolvik_this_day > tolvik_month_length(tolvik_this_year, tolvik_this_month) : return -1
	if tolvik_last_answered = 0 : tolvik_setup
	tolvik_mark_at = tolvik_days_base(tolvik_this_year, tolvik_this_month) + tolvik_this_day
	tolvik_mark_index = tolvik_this_year - tolvik_days_first_year
	if tolvik_day_marks(tolvik_mark_at) = 0 {
		tolvik_mark_list(tolvik_mark_count) = tolvik_mark_at : tolvik_mark_count++
		tolvik_marked(tolvik_mark_index)++
	}
	tolvik_day_marks(tolvik_mark_at) = tolvik_day_marks(tolvik_mark_at) | tolvik_bit
	;	その年の日ごとの数と営業日の数、その後の年までの数を忘れる。
	repeat 12 * 32, tolvik_days_base(tolvik_this_year, 1) : tolvik_decoded(cnt) = 0 : loop
	tolvik_total(tolvik_mark_index) = 0
	if tolvik_upto_known > tolvik_mark_index : tolvik_upto_known = tolvik_mark_index
	return 0

;	tolvik_near_nth(年の番号, k): その年の k 番目 (1 より小さければ前の年へ、その年の数より大きければ次の年へ
;	数える) の営業日の添字を、年を 1 年ずつ数えながら。1873～2100年になければ -1。(repeat の中から return
;	しない: ループの入れ子がこわれる。)
#defcfunc local tolvik_near_nth int tolvik_near_year, int tolvik_near_k
	tolvik_near_at = tolvik_near_year : tolvik_near_wanted = tolvik_near_k : tolvik_near_found = -1
	repeat
		if tolvik_near_wanted < 1 {
			if tolvik_near_at <= 0 : break
			tolvik_near_at--
			tolvik_year_ready tolvik_near_at
			tolvik_near_wanted += tolvik_total(tolvik_near_at) - 1
		} else {
			tolvik_year_ready tolvik_near_at
			if tolvik_near_wanted < tolvik_total(tolvik_near_at) : tolvik_near_found = tolvik_nth(tolvik_near_at * 367 + tolvik_near_wanted) : break
			if tolvik_near_at >= tolvik_year_count - 1 : break
			tolvik_near_wanted -= tolvik_total(tolvik_near_at) - 1
			tolvik_near_at++
		}
	loop
	return tolvik_near_found

;	tolvik_runs_across(年の番号, 向き): その年の前 (向き -1) か後 (1) の年から続いてくる休みの日の数
;	(年じゅう休みの年は通り越す)。
#defcfunc local tolvik_runs_across int tolvik_run_year, int tolvik_direction
	tolvik_run_next = tolvik_run_year : tolvik_run_days = 0
	repeat
		tolvik_run_next += tolvik_direction
		if (tolvik_run_next < 0) | (tolvik_run_next >= tolvik_year_count) : break
		tolvik_year_ready tolvik_run_next
		tolvik_run_feb = 28 + tolvik_leap_year(tolvik_run_next + tolvik_days_first_year)
		if tolvik_total(tolvik_run_next) = 1 : tolvik_run_days += 337 + tolvik_run_feb : continue	; 年じゅう休み
		if tolvik_direction < 0 {
			tolvik_run_days += 336 + tolvik_run_feb - tolvik_nth_day(tolvik_run_next * 367 + tolvik_total(tolvik_run_next) - 1)
		} else {
			tolvik_run_days += tolvik_nth_day(tolvik_run_next * 367 + 1)
		}
		break
	loop
	return tolvik_run_days

;	tolvik_count_upto 年の番号: tolvik_upto をその年まで、足してある年の次から求める。
#deffunc local tolvik_count_upto int tolvik_to_year
	repeat tolvik_to_year - tolvik_upto_known, tolvik_upto_known
		if tolvik_total(cnt) = 0 : tolvik_count_total cnt
		tolvik_upto(cnt + 1) = tolvik_upto(cnt) + tolvik_total(cnt) - 1
	loop
	tolvik_upto_known = tolvik_to_year
	return


;	tolvik_count_total 年の番号: その年の営業日の数を、日ごとには数えずに tolvik_total に (+ 1 して)。
;	休まない曜日の日の数から、毎年の休みと休日のその曜日の日を引き、印の日の分を足し引きする。
;	日は 1 月 1 日を 0 とした年の日 (tolvik_day_in_year) で数える。
#deffunc local tolvik_count_total int tolvik_counted_year
	tolvik_total_year = tolvik_counted_year + tolvik_days_first_year
	tolvik_year_begun tolvik_total_year
	tolvik_open_count = tolvik_open_days(0, 336 + tolvik_feb)
	if tolvik_span_from {
		if tolvik_span_from <= tolvik_span_to {
			tolvik_open_count -= tolvik_open_days(tolvik_span_lo, tolvik_span_hi)
		} else {
			tolvik_open_count -= tolvik_open_days(tolvik_span_lo, 336 + tolvik_feb) + tolvik_open_days(0, tolvik_span_hi)
		}
	}
	repeat tolvik_holiday_count
		tolvik_holiday_at = tolvik_holiday_places(cnt)
		if tolvik_day_rests(tolvik_day_in_year(tolvik_holiday_at / 32 + 1, tolvik_holiday_at \ 32, tolvik_feb)) = 0 : tolvik_open_count--
	loop
	if tolvik_marked(tolvik_counted_year) {
		tolvik_holidays_marked
		repeat tolvik_mark_count
			tolvik_listed_at = tolvik_mark_list(cnt)
			if tolvik_year_of(tolvik_listed_at) = tolvik_counted_year {
				tolvik_marked_month = tolvik_index_month(tolvik_listed_at) : tolvik_marked_day = tolvik_listed_at \ 32
				tolvik_mark_rests = tolvik_day_rests(tolvik_day_in_year(tolvik_marked_month, tolvik_marked_day, tolvik_feb))
				if tolvik_mark_rests = 0 : tolvik_mark_rests = tolvik_holiday_on(tolvik_marked_month * 32 + tolvik_marked_day - 32)
				tolvik_open_count += ((tolvik_day_marks(tolvik_listed_at) & 2) ! 0) - (tolvik_mark_rests = 0)
			}
		loop
	}
	tolvik_total(tolvik_counted_year) = tolvik_open_count + 1
	return

;	tolvik_day_rests(年の日): 年 tolvik_total_year (1 月 1 日の曜日 tolvik_first_weekday) のその日が、休む曜日か毎年の休み
;	なら 1 (休日と印は見ない)。
#defcfunc local tolvik_day_rests int tolvik_year_day
	if (tolvik_rest_days >> ((tolvik_first_weekday + tolvik_year_day) \ 7)) & 1 : return 1
	if tolvik_span_from = 0 : return 0
	return tolvik_in_span(tolvik_year_day)

;	tolvik_open_days(年の日 a, 年の日 b): 年 tolvik_total_year の a～b の日のうち、休まない曜日の日の数 (b < a なら 0)。
#defcfunc local tolvik_open_days int tolvik_from_day, int tolvik_to_day
	if tolvik_to_day < tolvik_from_day : return 0
	tolvik_span_days = tolvik_to_day - tolvik_from_day + 1
	tolvik_open_in_span = tolvik_span_days / 7 * tolvik_open_weekdays
	repeat tolvik_span_days \ 7, tolvik_first_weekday + tolvik_from_day
		tolvik_open_in_span += (((tolvik_rest_days >> (cnt \ 7)) & 1) = 0)
	loop
	return tolvik_open_in_span

#deffunc local tolvik_setup
	dim tolvik_nth, (tolvik_days_last_year - tolvik_days_first_year + 1) * 367
	dim tolvik_nth_day, (tolvik_days_last_year - tolvik_days_first_year + 1) * 367
	tolvik_rest_days = 65 : tolvik_holidays = 1 : tolvik_span_from = 0 : tolvik_span_to = 0
	tolvik_forget
	tolvik_last_answered = tolvik_days_last_year
	return

;	決まりが変わったので、どの年も数え直す。
#deffunc local tolvik_forget
	dim tolvik_decoded, tolvik_days_size
	dim tolvik_business_so_far, tolvik_days_size
	dim tolvik_total, tolvik_days_last_year - tolvik_days_first_year + 1
	dim tolvik_upto, tolvik_days_last_year - tolvik_days_first_year + 2
	tolvik_upto_known = 0
	dim tolvik_day_marks, tolvik_days_size
	dim tolvik_marked, tolvik_days_last_year - tolvik_days_first_year + 1
	dim tolvik_mark_list, 64
	tolvik_mark_count = 0
	tolvik_open_weekdays = 0
	repeat 7 : tolvik_open_weekdays += (((tolvik_rest_days >> cnt) & 1) = 0) : loop
	return

;	tolvik_decode 年, 月: その年 (月は見ない) の日をみな数える。休みは、休む曜日、休日、毎年の休み、
;	休業日の日で、出勤日はどれより先に営業日。休日は、その年の休日の表をたどって先に印をつけておく。
#deffunc local tolvik_decode int tolvik_this_year, int tolvik_this_month
	tolvik_decoded_year = tolvik_this_year - tolvik_days_first_year
	tolvik_year_begun tolvik_this_year
	tolvik_holidays_marked
	tolvik_business_count = 0
	tolvik_weekday_now = tolvik_first_weekday : tolvik_year_day_now = 0
	repeat 12, 1
		tolvik_decoded_month = cnt
		tolvik_month_base = tolvik_days_base(tolvik_this_year, tolvik_decoded_month)
		tolvik_month_days = tolvik_month_length(tolvik_this_year, tolvik_decoded_month)
		repeat 31, 1
			if cnt > tolvik_month_days {
				tolvik_decoded(tolvik_month_base + cnt) = -1
			} else {
				tolvik_rests = (tolvik_rest_days >> tolvik_weekday_now) & 1
				if tolvik_span_from : tolvik_rests |= tolvik_in_span(tolvik_year_day_now)
				if tolvik_holidays & (tolvik_rests = 0) : tolvik_rests = tolvik_holiday_on(tolvik_decoded_month * 32 + cnt - 32)
				if tolvik_day_marks(tolvik_month_base + cnt) : tolvik_rests = (tolvik_day_marks(tolvik_month_base + cnt) & 2) = 0
				if tolvik_rests = 0 : tolvik_business_count++ : tolvik_nth(tolvik_decoded_year * 367 + tolvik_business_count) = tolvik_month_base + cnt : tolvik_nth_day(tolvik_decoded_year * 367 + tolvik_business_count) = tolvik_year_day_now
				tolvik_business_so_far(tolvik_month_base + cnt) = tolvik_business_count
				tolvik_decoded(tolvik_month_base + cnt) = 2 - tolvik_rests
				tolvik_weekday_now = (tolvik_weekday_now + 1) \ 7 : tolvik_year_day_now++
			}
		loop
	loop
	tolvik_total(tolvik_decoded_year) = tolvik_business_count + 1
	return


;	tolvik_holidays_of 年: その年の休日 (決まりで休日を休むときだけ) の位置 (月 * 32 + 日 - 32) を
;	tolvik_holiday_places(0～) に、その数を tolvik_holiday_count に。shukujitsu の表をたどる。
#define tolvik_holiday_listed tolvik_holiday_places(tolvik_holiday_count) = tolvik_hol_place : tolvik_holiday_count++
#deffunc local tolvik_holidays_of int tolvik_listed_year
	tolvik_holiday_count = 0
	if (tolvik_holidays = 0) | (tolvik_listed_year < tolvik_hol_first_year) : return
	if tolvik_last_answered@tolvik_shukujitsu = 0 : tolvik_ignored = shukujitsu(tolvik_hol_first_year, 1, 1)
	tolvik_hol_walk tolvik_hol_years@tolvik_shukujitsu(tolvik_listed_year - tolvik_hol_first_year), tolvik_holiday_listed
	return

;	tolvik_key_day(年, 月 * 100 + 日, 終わりか): その年の、その日付の年の日。うるう年でない年の 2月29日は、
;	始めなら 3月1日、終わりなら 2月28日。
#defcfunc local tolvik_key_day int tolvik_key_year, int tolvik_span_key, int tolvik_is_end
	tolvik_key_day_of_month = tolvik_span_key \ 100
	if tolvik_is_end & (tolvik_span_key = 229) & (tolvik_feb = 28) : tolvik_key_day_of_month--
	return tolvik_day_in_year(tolvik_span_key / 100, tolvik_key_day_of_month, tolvik_feb)

;	最初の呼び出しで一度: 配列と、決める前の決まり。
#global

;	---- 日の関数: 曜日、元号、休日、旧暦から新暦 (どちらの形でも、tolvikdata.as から) ----
;	旧暦の関数と同じく関数ごとにモジュールが 1 つで、tolvik_days_part を定義して
;	tolvikdata.as をインクルードする (表とマクロはそこにある)。使わない関数は、表ごと
;	.ax に入らない。どの関数も同じ形で引く (tolvikdata.as の tolvik_lookup): 最初の呼び出しで
;	tolvik_setup が表と名前を用意し、月を初めて引くときに tolvik_decode がその月の日を
;	1 日 1 要素に読み替えるので、ほかの呼び出しは 1 要素を読むだけで答える。tolvik_setup と
;	tolvik_decode は関数の後に置く (HSP のコンパイラは、前で定義した命令への呼び出しを、
;	使わない関数からのものでも数えて、モジュールを除かなくなる)。

#module tolvik_youbi
#define tolvik_days_part
#include "tolvikdata.as"

;	youbi(年, 月, 日): その日の曜日 (0 日曜 1 月曜 2 火曜 3 水曜 4 木曜 5 金曜 6 土曜)。
;	1873年1月1日～2100年12月31日の本当にある日付のほかは -1。stat も同じ値になる。
#defcfunc youbi int tolvik_year, int tolvik_month, int tolvik_day
	tolvik_day_lookup tolvik_days_first_year
	if tolvik_value < 0 : return -1
	return tolvik_value - 1

;	最初の呼び出しで一度: 読み替える配列。
#deffunc local tolvik_setup
	dim tolvik_decoded, tolvik_days_size
	tolvik_last_answered = tolvik_days_last_year
	return

;	tolvik_decode 年, 月: その月の日ごとの 曜日 + 1 (1 日の曜日から数える)。
#deffunc local tolvik_decode int tolvik_this_year, int tolvik_this_month
	tolvik_first_weekday = tolvik_weekday(tolvik_this_year, tolvik_this_month, 1)
	tolvik_month_fill 1 + (tolvik_first_weekday + cnt - 1) \ 7
	return

#global

;	wareki と getwareki は、月を初めて引くときに、その月の日ごとの 元号の番号 * 100 + 年
;	を読み替える。
#module tolvik_wareki
#define tolvik_days_part
#include "tolvikdata.as"

;	wareki(年, 月, 日): その日の元号と年を、暦に書くとおりに ("令和8年"、元号の最初の年は
;	"令和元年"。数字は半角)。1873年1月1日～2100年12月31日の本当にある日付のほかは "" で
;	stat = -1 (答えれば 0)。
#defcfunc wareki int tolvik_year, int tolvik_month, int tolvik_day
	tolvik_day_lookup tolvik_days_first_year
	tolvik_text_answer tolvik_era_year_texts(tolvik_value)

;	元号ごとのすべての年の名前を作る (tolvik_era_year_texts(元号の番号 * 100 + 年))。
#deffunc local tolvik_setup
	tolvik_maketext tolvik_gan_text, tolvik_gan_hex, 0, 1
	tolvik_maketext tolvik_nen_text, tolvik_nen_hex, 0, 1
	tolvik_era_lengths = tolvik_era_last_years
	sdim tolvik_era_year_texts, 24, (tolvik_era_count + 1) * 100
	repeat tolvik_era_count
		tolvik_maketext tolvik_era_text, tolvik_era_hex, cnt * 2, 2
		tolvik_era_base = (cnt + 1) * 100
		tolvik_era_year_texts(tolvik_era_base + 1) = tolvik_era_text + tolvik_gan_text + tolvik_nen_text
		repeat tolvik_era_lengths(cnt) - 1, 2
			tolvik_era_year_texts(tolvik_era_base + cnt) = tolvik_era_text + cnt + tolvik_nen_text
		loop
	loop
	dim tolvik_decoded, tolvik_days_size
	tolvik_prepared tolvik_last_answered, tolvik_days_last_year
	return

#deffunc local tolvik_decode int tolvik_this_year, int tolvik_this_month
	tolvik_dated_fill tolvik_era_value
	return

#global

#module tolvik_getwareki
#define tolvik_days_part
#include "tolvikdata.as"

;	getwareki 配列, 年, 月, 日: その日の元号と年を int の配列に入れ、stat = 0: (0) 元号
;	(1 明治 2 大正 3 昭和 4 平成 5 令和)、(1) その元号の年 (元年は 1)。2 要素以上の int の
;	配列はそのままで (0 と 1 だけ書く)、そのほかは dim 配列, 2 にしてから入れる。
;	1873年1月1日～2100年12月31日の本当にある日付のほかは、配列はそのままで stat = -1。
#deffunc getwareki array tolvik_era, int tolvik_year, int tolvik_month, int tolvik_day
	tolvik_day_lookup tolvik_days_first_year
	if tolvik_value < 0 : return -1
	tolvik_int_array tolvik_era, 2
	tolvik_era(0) = tolvik_value / 100, tolvik_value \ 100
	return 0

;	最初の呼び出しで一度: 読み替える配列。
#deffunc local tolvik_setup
	dim tolvik_decoded, tolvik_days_size
	tolvik_last_answered = tolvik_days_last_year
	return

#deffunc local tolvik_decode int tolvik_this_year, int tolvik_this_month
	tolvik_dated_fill tolvik_era_value
	return

#global

#module tolvik_shukujitsu
#define tolvik_days_part
#include "tolvikdata.as"

;	shukujitsu(年, 月, 日): その日が休日 (国民の祝日、振替休日、国民の休日、その年だけの
;	休日) ならその名前、ほかの日は "" で、stat = 0。1948年7月20日 (祝日の法律の日) より前、
;	2100年12月31日より後、ない日付 (2月30日、13 月など) は "" で stat = -1。
#defcfunc shukujitsu int tolvik_year, int tolvik_month, int tolvik_day
	tolvik_day_lookup tolvik_hol_first_year
	tolvik_text_answer tolvik_holiday_names(tolvik_value)

;	休日の表 tolvik_hol_years (1 年が文字列 1 つ) と名前 tolvik_holiday_names (2 から上)。
#deffunc local tolvik_setup
	tolvik_hol_fill
	tolvik_hol_names
	dim tolvik_decoded, tolvik_days_size
	tolvik_prepared tolvik_last_answered, tolvik_hol_last_year
	return

;	tolvik_hol_name: tolvik_hol_walk の休日の読み替えた値 (2 + 名前の番号)。
#define tolvik_hol_name \
	tolvik_decoded(tolvik_hol_base + tolvik_hol_place) = tolvik_hol_byte - 46 - (tolvik_hol_byte > 92)
;	tolvik_decode 年, 月: その月の日をみな読み替える: 月にない日と祝日の法律の日より前の日は
;	-1、休日でない日は 1、休日は 2 + 名前の番号。休日はその年の文字列を 1 月 0 日の位置
;	(tolvik_days_base(年, 1)) から進んで、その年のものをみな書く (ほかの月の休日も、その月を
;	読み替えたときと同じ値なので、そのまま答えになる)。
#deffunc local tolvik_decode int tolvik_this_year, int tolvik_this_month
	tolvik_dated_fill 1 - 2 * (tolvik_date_key < tolvik_hol_from)
	tolvik_hol_base = tolvik_days_base(tolvik_this_year, 1)
	tolvik_hol_walk tolvik_hol_years(tolvik_this_year - tolvik_hol_first_year), tolvik_hol_name
	return

#global

;	---- 暦注: 干支、選日、雑節 (どちらの形でも、tolvikdata.as から) ----
;	日の関数と同じく関数ごとにモジュールが 1 つで、同じ形で引く (月を初めて引くときに、その
;	月の日ごとの答えの番号を読み替える)。選日と雑節は、日に重なる名前の組み合わせごとに、
;	出てきたときに 1 度だけ名前をつなげて作る。

#module tolvik_kanshi
#define tolvik_days_part
#include "tolvikdata.as"

;	kanshi(年, 月, 日): その日の干支 ("甲子"～"癸亥"。2024年1月1日が甲子で、日ごとに 1 つ
;	進む)。1873年1月1日～2100年12月31日の本当にある日付のほかは "" で stat = -1 (答えれば 0)。
#defcfunc kanshi int tolvik_year, int tolvik_month, int tolvik_day
	tolvik_day_lookup tolvik_days_first_year
	tolvik_text_answer tolvik_kanshi_names(tolvik_value)

;	最初の呼び出しで一度: 60 の干支の名前 (tolvik_kanshi_names(番号 + 1)) と読み替える配列。
#deffunc local tolvik_setup
	tolvik_stem_names
	tolvik_branch_names
	sdim tolvik_kanshi_names, 8, 61
	repeat 60
		tolvik_kanshi_names(cnt + 1) = tolvik_stems(cnt \ 10) + tolvik_branches(cnt \ 12)
	loop
	dim tolvik_decoded, tolvik_days_size
	tolvik_prepared tolvik_last_answered, tolvik_days_last_year
	return

;	tolvik_decode 年, 月: その月の日ごとの 干支の番号 + 1 (1 日の干支から数える)。
#deffunc local tolvik_decode int tolvik_this_year, int tolvik_this_month
	tolvik_first_cycle = tolvik_day_cycle(tolvik_this_year, tolvik_this_month, 1)
	tolvik_month_fill 1 + (tolvik_first_cycle + cnt - 1) \ 60
	return

#global

#module tolvik_senjitsu
#define tolvik_days_part
#include "tolvikdata.as"

;	senjitsu(年, 月, 日): その日の選日を、次の順に半角の空白 1 つでつないで返す (なければ ""):
;	天赦日、一粒万倍日、甲子の日、己巳の日、巳の日、寅の日、不成就日、三隣亡。stat は kanshi と
;	同じ。決まりは facts/note_rules.h のとおり (tolvikdata.as の tolvik_tensha_cycles などに
;	書かれる。readme.txt にも): 天赦日、一粒万倍日、三隣亡は節月 (立春からの二十四節気の節で
;	区切った月) と日の干支・十二支で、甲子の日、己巳の日は干支、巳の日、寅の日は十二支で、
;	不成就日は旧暦の月 (閏月もその数で) の最初の日から 8 日ごと。
;	月を初めて引くときに、その月の日ごとの 選日のビット + 1 を読み替える。
#defcfunc senjitsu int tolvik_year, int tolvik_month, int tolvik_day
	tolvik_day_lookup tolvik_days_first_year
	tolvik_text_answer tolvik_joined_names(tolvik_value)

;	表 (節の日 tolvik_jie_table、旧暦 tolvik_shin_table)、選日の名前と決まり。tolvik_joined_names(ビット + 1) は、その
;	組み合わせの名前 (tolvik_built が 1 になったものだけ作ってある)。
#deffunc local tolvik_setup
	tolvik_jie_fill
	tolvik_jie_base_days = tolvik_jie_bases
	tolvik_shin_fill
	tolvik_selected_names
	sdim tolvik_joined_names, 64, 257 : dim tolvik_built, 256
	tolvik_tensha = tolvik_tensha_cycles
	tolvik_ichiryuu = tolvik_ichiryuu_bits
	tolvik_sanrinbou = tolvik_sanrinbou_branches
	tolvik_fujoujuu = tolvik_fujoujuu_firsts
	dim tolvik_decoded, tolvik_days_size
	tolvik_prepared tolvik_last_answered, tolvik_days_last_year
	return

;	tolvik_decode 年, 月: その月の日ごとの選日。干支 tolvik_cycle、十二支 tolvik_branch、節月 tolvik_solar_month、
;	旧暦の日 tolvik_old_day (tolvik_old_month が月ごとに求める) から。
#deffunc local tolvik_decode int tolvik_this_year, int tolvik_this_month
	tolvik_month_base = tolvik_days_base(tolvik_this_year, tolvik_this_month)
	tolvik_month_days = tolvik_month_length(tolvik_this_year, tolvik_this_month)
	tolvik_jie_day_of_month = tolvik_jie_day(tolvik_this_year, tolvik_this_month)
	tolvik_shin_day_of_first = tolvik_day_number(tolvik_this_year, tolvik_this_month, 1) + 719468 - tolvik_shin_epoch	; 1 日 (1872年12月1日から)
	tolvik_cycle = tolvik_day_cycle(tolvik_this_year, tolvik_this_month, 1)
	tolvik_old_month tolvik_shin_day_of_first, tolvik_this_year
	repeat 31, 1
		if cnt > tolvik_month_days {
			tolvik_decoded(tolvik_month_base + cnt) = -1
		} else {
			if tolvik_old_day > tolvik_old_month_days : tolvik_old_month tolvik_shin_day_of_first + cnt - 1, tolvik_this_year
			tolvik_branch = tolvik_cycle \ 12
			tolvik_solar_month = (tolvik_this_month + 10 - (cnt < tolvik_jie_day_of_month)) \ 12 + 1
			tolvik_is_tensha = (tolvik_cycle = tolvik_tensha((tolvik_solar_month - 1) / 3))
			tolvik_is_manbai = (tolvik_ichiryuu(tolvik_solar_month - 1) >> tolvik_branch) & 1
			tolvik_is_fujou = (tolvik_old_day >= tolvik_fujou_first) & ((tolvik_old_day - tolvik_fujou_first) \ 8 = 0)
			tolvik_is_sanrin = (tolvik_branch = tolvik_sanrinbou((tolvik_solar_month - 1) \ 3))
			tolvik_note_bits = tolvik_is_tensha + 2 * tolvik_is_manbai + 4 * (tolvik_cycle = 0) + 8 * (tolvik_cycle = 5) + 16 * (tolvik_branch = 5) + 32 * (tolvik_branch = 2) + 64 * tolvik_is_fujou + 128 * tolvik_is_sanrin
			if tolvik_built(tolvik_note_bits) = 0 : tolvik_name_of tolvik_note_bits
			tolvik_decoded(tolvik_month_base + cnt) = tolvik_note_bits + 1
			tolvik_cycle = (tolvik_cycle + 1) \ 60
			tolvik_old_day++
		}
	loop
	return

;	tolvik_old_month 日, 年: 日 (1872年12月1日から。新暦の 年 の日) を含む旧暦の月を、tolvik_shin_table
;	(getshinreki と同じ表) の 年 か前の年からたどって求める: tolvik_old_day その日の旧暦の日、
;	tolvik_old_month_days その月の日数、tolvik_fujou_first その月の不成就日の最初の日。
#deffunc local tolvik_old_month int tolvik_shin_day_asked, int tolvik_civil_year
	tolvik_shin_read tolvik_civil_year
	if tolvik_shin_day_asked < tolvik_shin_day : tolvik_shin_read tolvik_civil_year - 1
	repeat 12 + (tolvik_shin_leap > 0) - tolvik_shin_first, tolvik_shin_first
		tolvik_old_month_days = 29 + ((tolvik_shin_longs >> cnt) & 1)
		tolvik_old_month_number = cnt + 1 - ((tolvik_shin_leap > 0) & (cnt >= tolvik_shin_leap))
		if tolvik_shin_day_asked < tolvik_shin_day + tolvik_old_month_days : break
		tolvik_shin_day += tolvik_old_month_days
	loop
	tolvik_old_day = tolvik_shin_day_asked - tolvik_shin_day + 1
	tolvik_fujou_first = tolvik_fujoujuu((tolvik_old_month_number - 1) \ 6)
	return

;	tolvik_name_of ビット: その組み合わせの名前を tolvik_joined_names(ビット + 1) に作る。
#deffunc local tolvik_name_of int tolvik_bits
	tolvik_joined tolvik_joined_text, tolvik_selected, 8, tolvik_bits
	tolvik_joined_names(tolvik_bits + 1) = tolvik_joined_text
	tolvik_built(tolvik_bits) = 1
	return

#global

#module tolvik_zassetsu
#define tolvik_days_part
#include "tolvikdata.as"

;	zassetsu(年, 月, 日): その日の雑節を、次の順に半角の空白 1 つでつないで返す (なければ ""):
;	節分、彼岸入り、彼岸明け、社日、八十八夜、二百十日、二百二十日、入梅、半夏生、土用入り、
;	土用明け、土用の丑の日。stat は kanshi と同じ。決まり:
;	  節分        立春の前の日
;	  彼岸入り・彼岸明け  春分の日・秋分の日の 3 日前と 3 日後
;	  社日        春分・秋分の日にいちばん近い戊の日。前後 5 日に 2 つあれば、春分・秋分が
;	              正午より前なら前の日、正午からなら後の日
;	  八十八夜・二百十日・二百二十日  立春を 1 日目として 88・210・220 日目
;	  入梅・半夏生  太陽の黄経が 80 度・100 度になる日
;	  土用入り    黄経が 297・27・117・207 度になる日。土用明けは次の立春・立夏・立秋・立冬の
;	              前の日。土用の丑の日は、土用入りから土用明けまでの丑の日 (四季とも)
;	月を初めて引くときに、その月の日ごとの 雑節のビット + 1 を読み替える。
#defcfunc zassetsu int tolvik_year, int tolvik_month, int tolvik_day
	tolvik_day_lookup tolvik_days_first_year
	tolvik_text_answer tolvik_joined_names(tolvik_value)

;	表 (tolvik_season_table) と雑節の名前。tolvik_joined_names(ビット + 1) は、その組み合わせの名前 (tolvik_built が
;	1 になったものだけ作ってある)。
#deffunc local tolvik_setup
	tolvik_seasons_fill
	tolvik_season_base_days = tolvik_seasons_bases
	tolvik_season_months = 2, 3, 5, 8, 9, 11, 1, 4, 6, 7, 7, 10
	dim tolvik_season_days, 12
	tolvik_seasonal_names
	sdim tolvik_joined_names, 96, 4097 : dim tolvik_built, 4096
	dim tolvik_decoded, tolvik_days_size
	dim tolvik_day_bits, 32 : dim tolvik_days_before, 13
	tolvik_prepared tolvik_last_answered, tolvik_days_last_year
	return

;	tolvik_decode 年, 月: その月の日ごとの雑節。その年の雑節の日を年の何日目かで求め、その月の
;	日に当たるものを tolvik_day_bits(日) のビットに立ててから (tolvik_mark_day)、日ごとに読み替える。
#deffunc local tolvik_decode int tolvik_this_year, int tolvik_this_month
	repeat 12 : tolvik_days_before(cnt + 1) = tolvik_days_before(cnt) + tolvik_month_length(tolvik_this_year, cnt + 1) : loop
	tolvik_month_day0 = tolvik_days_before(tolvik_this_month - 1)		; その月の 0 日が年の何日目か
	tolvik_month_days = tolvik_month_length(tolvik_this_year, tolvik_this_month)
	repeat 32 : tolvik_day_bits(cnt) = 0 : loop
	;	表の 12 の日を、その年の何日目かで (tolvik_season_days): 立春、春分、立夏、立秋、秋分、立冬、
	;	黄経 297、27、80、100、117、207 度の日 (tolvik_season_months はその月)。
	repeat 12 : tolvik_season_days(cnt) = tolvik_days_before(tolvik_season_months(cnt) - 1) + tolvik_season_day(tolvik_this_year, cnt) : loop
	tolvik_risshun = tolvik_season_days(0) : tolvik_shunbun = tolvik_season_days(1) : tolvik_shuubun = tolvik_season_days(4)
	tolvik_mornings = peek(tolvik_season_table, (tolvik_this_year - tolvik_days_first_year) * 5 + 4) - 48
	tolvik_cycle_day0 = tolvik_day_cycle(tolvik_this_year, 1, 1) - 1		; 1 月 0 日の干支
	tolvik_mark_day tolvik_risshun - 1, 1
	tolvik_mark_day tolvik_shunbun - 3, 2
	tolvik_mark_day tolvik_shuubun - 3, 2
	tolvik_mark_day tolvik_shunbun + 3, 4
	tolvik_mark_day tolvik_shuubun + 3, 4
	;	社日: 春分・秋分から次の戊の日までが 5 日を超えれば前の戊の日 (ちょうど 5 日なら正午で)。
	repeat 2
		tolvik_equinox = tolvik_shunbun * (cnt = 0) + tolvik_shuubun * (cnt = 1)
		tolvik_shanichi_step = (14 - (tolvik_cycle_day0 + tolvik_equinox) \ 60 \ 10) \ 10
		if (tolvik_shanichi_step > 5) | ((tolvik_shanichi_step = 5) & ((tolvik_mornings >> cnt) & 1)) : tolvik_shanichi_step -= 10
		tolvik_mark_day tolvik_equinox + tolvik_shanichi_step, 8
	loop
	tolvik_mark_day tolvik_risshun + 87, 16
	tolvik_mark_day tolvik_risshun + 209, 32
	tolvik_mark_day tolvik_risshun + 219, 64
	tolvik_mark_day tolvik_season_days(8), 128
	tolvik_mark_day tolvik_season_days(9), 256
	;	土用: 入りの日 (1・4・7・10 月) から、次の立春・立夏・立秋・立冬の前の日まで。その月に
	;	当たる丑の日は、月の中で最初の土用の日から 12 日ごと。
	tolvik_doyo_ends = tolvik_risshun - 1, tolvik_season_days(2) - 1, tolvik_season_days(3) - 1, tolvik_season_days(5) - 1
	repeat 4
		tolvik_doyo = cnt
		tolvik_doyo_from = tolvik_season_days(6 + tolvik_doyo + (tolvik_doyo >= 2) * 2)
		tolvik_mark_day tolvik_doyo_from, 512
		tolvik_mark_day tolvik_doyo_ends(tolvik_doyo), 1024
		tolvik_ushi_day = tolvik_doyo_from
		if tolvik_ushi_day <= tolvik_month_day0 : tolvik_ushi_day = tolvik_month_day0 + 1
		tolvik_ushi_day += (13 - (tolvik_cycle_day0 + tolvik_ushi_day) \ 60 \ 12) \ 12		; 最初の丑の日
		repeat
			if (tolvik_ushi_day > tolvik_doyo_ends(tolvik_doyo)) | (tolvik_ushi_day > tolvik_month_day0 + tolvik_month_days) : break
			tolvik_mark_day tolvik_ushi_day, 2048
			tolvik_ushi_day += 12
		loop
	loop
	tolvik_month_base = tolvik_days_base(tolvik_this_year, tolvik_this_month)
	repeat 31, 1
		if cnt > tolvik_month_days {
			tolvik_decoded(tolvik_month_base + cnt) = -1
		} else {
			tolvik_note_bits = tolvik_day_bits(cnt)
			if tolvik_built(tolvik_note_bits) = 0 : tolvik_name_of tolvik_note_bits
			tolvik_decoded(tolvik_month_base + cnt) = tolvik_note_bits + 1
		}
	loop
	return

;	tolvik_mark_day 年の何日目か, ビット: その日が読み替える月の日なら、その日 (tolvik_day_bits(日)) に
;	その雑節のビットを立てる。
#deffunc local tolvik_mark_day int tolvik_year_day, int tolvik_bit
	if (tolvik_year_day > tolvik_month_day0) & (tolvik_year_day <= tolvik_month_day0 + tolvik_month_days) : tolvik_day_bits(tolvik_year_day - tolvik_month_day0) = tolvik_day_bits(tolvik_year_day - tolvik_month_day0) | tolvik_bit
	return

;	tolvik_name_of ビット: その組み合わせの名前を tolvik_joined_names(ビット + 1) に作る。
#deffunc local tolvik_name_of int tolvik_bits
	tolvik_joined tolvik_joined_text, tolvik_seasonal, 12, tolvik_bits
	tolvik_joined_names(tolvik_bits + 1) = tolvik_joined_text
	tolvik_built(tolvik_bits) = 1
	return

#global

#module tolvik_getshinreki
#define tolvik_days_part
#include "tolvikdata.as"

;	getshinreki 配列, 旧暦の年, 月, 日, 閏月: 旧暦の日付 (年は getkyureki の (0) と同じく、
;	その年の 1 月が始まる西暦の年で数える。閏月なら 1、でなければ 0) の新暦の日付を int の
;	配列に入れ、stat = 0: (0) 年、(1) 月、(2) 日。3 要素以上の int の配列はそのままで (0～2
;	だけ書く)、そのほかは dim 配列, 3 にしてから入れる。ない日付 (閏月のない月の閏月、29 日
;	までの月の 30 日など)、1873年1月1日～2100年12月31日の外、閏月が 0 でも 1 でもないときは、
;	配列はそのままで stat = -1。旧暦の月を初めて引くときに、その月の日ごとの新暦の日付を
;	tolvik_decoded (tolvik_shin_base(年, 月, 閏月) + 日) に読み替える: 年 * 10000 + 月 * 100 + 日、
;	ない日は -1、まだ読み替えていない日は 0。
#deffunc getshinreki array tolvik_date, int tolvik_year, int tolvik_month, int tolvik_day, int tolvik_leap
	tolvik_old_lookup
	if tolvik_value < 0 : return -1
	tolvik_int_array tolvik_date, 3
	tolvik_date(0) = tolvik_value / 10000, tolvik_value / 100 \ 100, tolvik_value \ 100
	return 0

;	最初の呼び出しで一度: 旧暦の表 tolvik_shin_table と読み替える配列。
#deffunc local tolvik_setup
	tolvik_shin_fill
	dim tolvik_decoded, (tolvik_shin_last_year - tolvik_shin_first_year + 1) * 24 * 32
	tolvik_last_answered = tolvik_shin_last_year
	return

;	tolvik_decode 旧暦の年, 月, 閏月: その月の 30 日を tolvik_decoded に読み替える。
;	tolvik_shin_table の年の 9 バイト (tolvikdata.as に形) から、その月の 1 日の日 (1872年12月1日から)
;	と長さを求め、1 日の新暦の日付から 1 日ずつ進める。
#deffunc local tolvik_decode int tolvik_this_year, int tolvik_this_month, int tolvik_this_leap
	tolvik_shin_read tolvik_this_year
	;	その月の順 (0 から。閏月の後の月は 1 つ後) と、その月があるか。
	tolvik_month_at = tolvik_this_month - 1 + (tolvik_shin_leap > 0) * ((tolvik_this_month > tolvik_shin_leap) | ((tolvik_this_month = tolvik_shin_leap) & tolvik_this_leap))
	tolvik_month_exists = ((tolvik_this_leap = 0) | (tolvik_shin_leap = tolvik_this_month)) & (tolvik_month_at >= tolvik_shin_first)
	if tolvik_month_exists {
		repeat tolvik_month_at - tolvik_shin_first, tolvik_shin_first : tolvik_shin_day += 29 + ((tolvik_shin_longs >> cnt) & 1) : loop
	}
	tolvik_month_days = 29 + ((tolvik_shin_longs >> tolvik_month_at) & 1)
	tolvik_civil tolvik_shin_day + tolvik_shin_epoch		; 1 日の新暦の日付
	tolvik_month_base = tolvik_shin_base(tolvik_this_year, tolvik_this_month, tolvik_this_leap)
	repeat 30, 1
		if tolvik_month_exists & (cnt <= tolvik_month_days) & (tolvik_shin_day >= tolvik_shin_first_day) & (tolvik_shin_day <= tolvik_shin_last_day) {
			tolvik_decoded(tolvik_month_base + cnt) = tolvik_civil_year * 10000 + tolvik_civil_month * 100 + tolvik_civil_day
		} else {
			tolvik_decoded(tolvik_month_base + cnt) = -1
		}
		tolvik_shin_day++
		tolvik_next_day
	loop
	return

#global

#endif
