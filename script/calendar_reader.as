;	旧暦と二十四節気の表 (tolvik.as の getkyureki、kyureki、sekki が、どちらの形でも
;	使う)。tools/lunarmonths.py が暦計算から求めた旧暦の月 (各月の初日・月の数・
;	閏月か) と二十四節気の日から作った。tolvik_cal_first_year～tolvik_cal_last_year 年の
;	1 か月が int 配列 tolvik_cal_table の 2 要素 A、B で、どちらも 4 バイトがそれぞれ
;	48 + 値 (下位のバイトから):
;	A: 1 日の旧暦の日 - 1、1 日の旧暦の月、旧暦の月が改まる日 R (2～31 日。なければ
;	32)、R からの旧暦の月。B: 31 日にもう一度月が改まるならその月 (なければ 24)、
;	2 つの節気の日、その月の日数。旧暦の月は 月の数 - 1 で、閏月なら 12 を足す。
;	この形を読むのは下のマクロだけ。
;	tolvik_cal_outside(年, 月, 日, 最後の年): 答えない日付なら 1 (日が月の日数を
;	超えるかは、そのあと tolvik_cal_length で確かめる)。
#define ctype tolvik_cal_outside(%1, %2, %3, %4) tolvik_days_outside(%1, %2, %3, tolvik_cal_first_year, %4)
;	tolvik_cal_b(年, 月): その月の B。
#define ctype tolvik_cal_b(%1, %2) tolvik_cal_table(((%1) * 12 + (%2)) * 2 + 1)
;	tolvik_cal_length(B): その月の日数。
#define ctype tolvik_cal_length(%1) (((%1) >> 24) - 48)
;	tolvik_cal_decode 配列, 添字, 年, 月: その月の A と B から (どのバイトからも 48 を引いて): A (tolvik_cal_read)
;	の月が改まる日とその前後 (tolvik_cal_turn)、B の日数と 31 日の月 (tolvik_cal_ends) を読み、その月の日 d (1～31) ごとに
;	旧暦の月 * 31 + 旧暦の日 (1 以上) を、配列の 添字 + d の要素に書く。月にない日には -1。
;	その月を初めて引くときに一度。31 日は、B の 31 日の月が 24 でなければ、その月の 1 日。
#define tolvik_cal_read(%1, %2) \
	tolvik_cal_at = ((%1) * 12 + (%2)) * 2 : \
	tolvik_cal_first = tolvik_cal_table(tolvik_cal_at) - $30303030
#define tolvik_cal_turn \
	tolvik_cal_turn_day = (tolvik_cal_first >> 16) & 255 : \
	tolvik_cal_before_turn = ((tolvik_cal_first >> 8) & 255) * 31 + (tolvik_cal_first & 255) : \
	tolvik_cal_after_turn = (tolvik_cal_first >> 24) * 31 + 1 - tolvik_cal_turn_day
#define tolvik_cal_ends \
	tolvik_cal_second = tolvik_cal_table(tolvik_cal_at + 1) - $30303030 : \
	tolvik_cal_month_days = tolvik_cal_second >> 24 : \
	tolvik_cal_day31_month = tolvik_cal_second & 255
#define tolvik_cal_after \
	(cnt >= tolvik_cal_turn_day) * ((cnt < 31) | (tolvik_cal_day31_month >= 24)) * (tolvik_cal_after_turn + cnt)
#define tolvik_cal_day_value ( \
	(cnt < tolvik_cal_turn_day) * (tolvik_cal_before_turn + cnt) + \
	tolvik_cal_after + \
	(cnt = 31) * (tolvik_cal_day31_month < 24) * (tolvik_cal_day31_month * 31 + 1))
#define tolvik_cal_decode(%1, %2, %3, %4) \
	tolvik_cal_read %3, %4 : \
	tolvik_cal_turn : \
	tolvik_cal_ends : \
	repeat 31, 1 : \
	%1((%2) + cnt) = (cnt <= tolvik_cal_month_days) * tolvik_cal_day_value - (cnt > tolvik_cal_month_days) : \
	loop
;	tolvik_cal_decoded 配列: まだどの月も読み替えていない配列 (どの要素も 0) を作る。
#define tolvik_cal_decoded(%1) dim %1, ((tolvik_cal_last_year - tolvik_cal_first_year + 1) * 12 + 1) * 32
;	tolvik_cal_base(年, 月): その月の添字 (日 d の値は、読み替えた配列の 添字 + d の要素)。
#define ctype tolvik_cal_base(%1, %2) (((%1) * 12 + (%2) - tolvik_cal_first_year * 12) * 32)
;	tolvik_cal_term(B, 月, 日): その日の節気の番号 (tolvik_term_hex の順、0～23)、
;	節気の日でなければ 24。
#define ctype tolvik_cal_term_day(%1, %2) ((((%1) >> (%2)) & 255) - 48)
#define ctype tolvik_cal_term(%1, %2, %3) (24 - \
	(((%3) = tolvik_cal_term_day(%1, 8)) | ((%3) = tolvik_cal_term_day(%1, 16))) * \
	(26 - (%2) * 2 - ((%3) = tolvik_cal_term_day(%1, 16))))
;	tolvik_cal_fill: tolvik_cal_table を作って表を書き込む (8 年ずつ。最後の年の次の
;	要素は、文字列の終わりの 0 のため)。関数を呼ばずに命令を並べるマクロなので、
;	使う関数の中にだけ置かれる (使わない関数は、表ごとコンパイルされない)。
