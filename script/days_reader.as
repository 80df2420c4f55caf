;	日の関数と暦注 (shukujitsu、wareki、getwareki、youbi、getshinreki、kanshi、senjitsu、zassetsu)
;	と、日の計算、営業日、空の時刻の関数の範囲と、表を読むマクロ。
;
;	どの関数も同じ形で引く。関数の引数は tolvik_year、tolvik_month、tolvik_day (getshinreki は
;	旧暦の年・月・日と tolvik_leap) で、モジュールはそれぞれ次のものを持つ:
;	  tolvik_last_answered  答える最後の年。用意するまでは 0 なので、どの日付も範囲の外に見え、
;	                        そこで用意する (呼び出しのたびに用意したかを確かめる手間がない)
;	  tolvik_decoded        日ごとに読み替えた値 (1 以上) の配列。0 はまだ読み替えていない月の日、
;	                        -1 は答えない日 (月にない日など)
;	  tolvik_setup          最初の呼び出しで一度、表と名前と tolvik_decoded を用意し、
;	                        tolvik_last_answered を決める命令
;	  tolvik_decode         月を初めて引くときに、その月の日をみな tolvik_decoded に読み替える命令
;	                        (引数は 年, 月。getshinreki は 年, 月, 閏月)
;	tolvik_lookup 外か, 添字, 読み替え: その日の値を tolvik_value に入れる (答えない日付なら -1)。
;	外か は答えない日付で 1 になる式、添字 はその日の tolvik_decoded の添字、読み替え は tolvik_decode
;	の呼び出し (カンマがあるので、引数のないマクロにして渡す)。
;	答えない日付では、用意する前なら用意し、用意して答える日付になれば (どの月もまだ読み替えていない
;	ので) tolvik_value を 0 にして読み替えへ進む。tolvik_lookup_decoded 添字, 読み替え: その月をまだ
;	読み替えていなければ (0)、読み替えて読む。
#define tolvik_lookup_decoded(%1, %2) if tolvik_value = 0 { %2 : tolvik_value = tolvik_decoded(%1) }
#define tolvik_lookup(%1, %2, %3) \
	if %1 { \
		tolvik_value = -1 : if tolvik_last_answered = 0 { tolvik_setup : tolvik_value = 0 - (%1) } \
	} else { \
		tolvik_value = tolvik_decoded(%2) \
	} : \
	tolvik_lookup_decoded %2, %3
;	tolvik_day_lookup 最初の年: 新暦の日付 (tolvik_year, tolvik_month, tolvik_day) の tolvik_lookup。
;	tolvik_day_outside(最初の年): その日付が答えない日付なら 1。tolvik_day_at: その日の添字。
#define tolvik_day_decode tolvik_decode tolvik_year, tolvik_month
#define ctype tolvik_day_outside(%1) \
	tolvik_days_outside(tolvik_year, tolvik_month, tolvik_day, %1, tolvik_last_answered)
#define tolvik_day_index (tolvik_days_base(tolvik_year, tolvik_month) + tolvik_day)
#define tolvik_day_lookup(%1) tolvik_lookup tolvik_day_outside(%1), tolvik_day_index, tolvik_day_decode
;	tolvik_answer_or stat の変数, 断る値, 答え: 関数の答え。答えない日付 (tolvik_value が -1) なら 断る値
;	で stat = -1、ほかは 答え で stat = 0 (stat の変数は stat そのもの。tolvik_setup が mref する)。
;	tolvik_text_answer 名前: 文字列を返す関数の、自分の stat での答え。
#define tolvik_answer_or(%1, %2, %3) if tolvik_value < 0 { %1 = -1 : return %2 } : %1 = 0 : return %3
#define tolvik_text_answer(%1) tolvik_answer_or tolvik_stat, "", %1
;	tolvik_month_length(年, 月): その月の日数 (月は 1～12)。2 月のほかは 30 + (月 + 月 / 8)
;	を 2 で割った余り。tolvik_leap_year(年): うるう年なら 1。
#define ctype tolvik_leap_year(%1) (((%1) \ 4 = 0) & ((%1) \ 100 ! 0) | ((%1) \ 400 = 0))
#define ctype tolvik_month_length(%1, %2) ( \
	((%2) = 2) * (28 + tolvik_leap_year(%1)) + ((%2) ! 2) * (30 + ((%2) + (%2) / 8) \ 2))
;	tolvik_weekday(年, 月, 日): その日の曜日 (0 日曜～6 土曜)。1 月と 2 月は前の年の 13 月と
;	14 月として数える (tolvik_winter_year(年, 月)、tolvik_winter_month(月))。
#define ctype tolvik_winter_year(%1, %2) ((%1) - ((%2) < 3))
#define ctype tolvik_winter_month(%1) ((%1) + 1 + ((%1) < 3) * 12)
#define ctype tolvik_weekday(%1, %2, %3) (( \
	(%3) + 13 * tolvik_winter_month(%2) / 5 + \
	tolvik_winter_year(%1, %2) * 5 / 4 - tolvik_winter_year(%1, %2) / 100 + tolvik_winter_year(%1, %2) / 400 + \
	6) \ 7)
;	tolvik_days_base(年, 月): 日ごとに読み替えた配列の、その月の添字 (日 d は 添字 + d)。
;	tolvik_days_size: その配列の要素の数。
#define ctype tolvik_days_base(%1, %2) ((((%1) - tolvik_days_first_year) * 12 + (%2)) * 32)
#define tolvik_days_size (((tolvik_days_last_year - tolvik_days_first_year + 1) * 12 + 1) * 32)
;	tolvik_month_fill 値: tolvik_decode の月 (tolvik_this_year 年 tolvik_this_month 月) の日 d をみな
;	tolvik_decoded に読み替える: 月にない日は -1、ほかの日は 値 (1 以上になる式。日は cnt。式に
;	カンマがあれば、引数のないマクロにして渡す)。tolvik_dated_fill 値: 同じく、値 がその日のキー
;	年 * 10000 + 月 * 100 + 日 (tolvik_date_key) を読むもの。tolvik_month_begun: その月の
;	tolvik_month_base と tolvik_month_days。tolvik_day_refused: 月にない日 cnt の -1。
;	tolvik_dated_day 値: 日 cnt のキーと値。
#define tolvik_month_begun \
	tolvik_month_base = tolvik_days_base(tolvik_this_year, tolvik_this_month) : \
	tolvik_month_days = tolvik_month_length(tolvik_this_year, tolvik_this_month)
#define tolvik_day_refused tolvik_decoded(tolvik_month_base + cnt) = -1
#define tolvik_dated_day(%1) tolvik_date_key++ : tolvik_decoded(tolvik_month_base + cnt) = %1
#define tolvik_month_fill(%1) \
	tolvik_month_begun : \
	repeat 31, 1 : \
	if cnt > tolvik_month_days { tolvik_day_refused } else { tolvik_decoded(tolvik_month_base + cnt) = %1 } : \
	loop
#define tolvik_dated_fill(%1) \
	tolvik_month_begun : \
	tolvik_date_key = tolvik_this_year * 10000 + tolvik_this_month * 100 : \
	repeat 31, 1 : \
	if cnt > tolvik_month_days { tolvik_day_refused } else { tolvik_dated_day %1 } : \
	loop
;	tolvik_shin_base(旧暦の年, 月, 閏月なら 1): 新暦を読み替えた配列の、その月の添字 (日 d は
;	添字 + d)。
#define ctype tolvik_shin_base(%1, %2, %3) ((((%1) - tolvik_shin_first_year) * 24 + (%2) - 1 + (%3) * 12) * 32)
;	tolvik_old_lookup: 旧暦の日付 (tolvik_year, tolvik_month, tolvik_day, tolvik_leap) の
;	tolvik_lookup。tolvik_old_outside(年, 月, 日, 閏月, 最後の年): 答えない日付 (日は 1～30、閏月は
;	0 か 1) なら 1 (月にない閏月や 30 日は、読み替えた値の -1 で分かる)。
#define ctype tolvik_old_outside(%1, %2, %3, %4, %5) ( \
	tolvik_month_outside(%1, %2, tolvik_shin_first_year, %5) | ((%3) < 1) | ((%3) > 30) | ((%4) ! ((%4) & 1)))
#define tolvik_old_decode tolvik_decode tolvik_year, tolvik_month, tolvik_leap
#define tolvik_old_date_outside tolvik_old_outside(tolvik_year, tolvik_month, tolvik_day, tolvik_leap, tolvik_last_answered)
#define tolvik_old_lookup \
	tolvik_lookup tolvik_old_date_outside, tolvik_shin_base(tolvik_year, tolvik_month, tolvik_leap) + tolvik_day, tolvik_old_decode
;	tolvik_day_number(年, 月, 日): 1970年1月1日から数えた日 (Howard Hinnant の days_from_civil。
;	年は 1 以上。tolvik_march_year(年, 月): 3 月から数えた年、tolvik_era_of(年, 月): その 400 年の
;	中の年)。tolvik_day_cycle(年, 月, 日): その日の干支の番号 (0 甲子～59 癸亥。2024年1月1日が甲子)。
#define ctype tolvik_march_year(%1, %2) ((%1) - ((%2) <= 2))
#define ctype tolvik_era_of(%1, %2) (tolvik_march_year(%1, %2) \ 400)
#define ctype tolvik_day_number(%1, %2, %3) ( \
	tolvik_march_year(%1, %2) / 400 * 146097 + \
	tolvik_era_of(%1, %2) * 365 + tolvik_era_of(%1, %2) / 4 - tolvik_era_of(%1, %2) / 100 + \
	(153 * (((%2) + 9) \ 12) + 2) / 5 + (%3) - 1 - 719468)
#define ctype tolvik_day_cycle(%1, %2, %3) ((tolvik_day_number(%1, %2, %3) + 60000 - 19723) \ 60)
;	tolvik_names_make 配列, 16 進, 長さ, 数, 最初の要素: 16 進 (1 文字が 8 桁) の名前を、長さ
;	(名前ごとに 48 + 文字の数。92 は飛ばす) のとおりに切って、配列の 最初の要素 から作る。
;	tolvik_name_made 配列, 16 進, 最初の要素: その cnt 番目の名前。
#define tolvik_name_made(%1, %2, %3) \
	tolvik_name_chars = tolvik_table_value(tolvik_name_lengths, cnt) : \
	tolvik_maketext %1(cnt + (%3)), %2, tolvik_name_at, tolvik_name_chars : \
	tolvik_name_at += tolvik_name_chars
#define tolvik_names_make(%1, %2, %3, %4, %5) \
	sdim %1, 64, (%4) + (%5) : \
	tolvik_name_lengths = %3 : \
	tolvik_name_at = 0 : \
	repeat %4 : \
	tolvik_name_made %1, %2, %5 : \
	loop
;	tolvik_joined 変数, 名前の配列, 数, ビット: ビットの立った名前 (0 番から 数 - 1 番の) を、その順に
;	半角の空白 1 つでつないで変数に入れる。senjitsu と zassetsu が、日に重なる名前をつなぐ。
#define tolvik_joined(%1, %2, %3, %4) \
	%1 = "" : \
	repeat %3 : \
	if ((%4) >> cnt) & 1 { if %1 ! "" { %1 += " " } : %1 += %2(cnt) } : \
	loop
;	tolvik_packed(表, バイトの位置, 何番目): 3 つずつ 1 バイトにした値 (0～3) の、その
;	バイトの何番目 (0～2) か。tolvik_table_value(文字列, 位置): 48 + 値 (92 は飛ばす) の値。
#define ctype tolvik_table_value(%1, %2) (peek(%1, %2) - 48 - (peek(%1, %2) > 92))
#define ctype tolvik_packed(%1, %2, %3) ((tolvik_table_value(%1, %2) >> ((%3) * 2)) & 3)
;	tolvik_jie_day(年, 月): その月の最初の二十四節気の日 (tolvik_jie_base_days に tolvik_jie_bases)。
;	tolvik_season_day(年, 番号): 雑節の表の 番号 (0～11) の日 (tolvik_season_base_days に
;	tolvik_seasons_bases)。tolvik_year_at(年, 1 年のバイト数): その年のバイトの位置。
#define ctype tolvik_year_at(%1, %2) (((%1) - tolvik_days_first_year) * (%2))
#define ctype tolvik_jie_day(%1, %2) ( \
	tolvik_table_value(tolvik_jie_base_days, (%2) - 1) + \
	tolvik_packed(tolvik_jie_table, tolvik_year_at(%1, 4) + ((%2) - 1) / 3, ((%2) - 1) \ 3))
#define ctype tolvik_season_day(%1, %2) ( \
	tolvik_table_value(tolvik_season_base_days, %2) + \
	tolvik_packed(tolvik_season_table, tolvik_year_at(%1, 5) + (%2) / 3, (%2) \ 3))
;	tolvik_era_value: tolvik_dated_fill の値にする、その日の 元号の番号 * 100 + 年 (キーは
;	tolvik_date_key)。wareki と getwareki が読み替える。
#define tolvik_era_value ( \
	tolvik_era_number(tolvik_this_year, tolvik_date_key) * 100 + tolvik_era_year(tolvik_this_year, tolvik_date_key))
;	tolvik_base32 変数, 文字列, 位置, 桁: 文字列の 位置 からの 桁 バイト (どれも 48 + 数字) を 32 進の
;	数として読み、変数に入れる。
#define tolvik_base32(%1, %2, %3, %4) %1 = 0 : repeat %4 : %1 = %1 * 32 + peek(%2, %3 + cnt) - 48 : loop
;	tolvik_shin_read 旧暦の年: tolvik_shin_table のその年の 9 バイトを読む: tolvik_shin_day 表にある
;	最初の月の 1 日 (1872年12月1日から)、tolvik_shin_leap 閏月の数 (なければ 0)、tolvik_shin_first
;	その月の順、tolvik_shin_longs 30 日の月のビット。getshinreki と senjitsu が読む。
;	tolvik_shin_digit(位置): その年の 位置 バイト目の数字。tolvik_shin_months: 閏月の数と最初の月の順。
#define ctype tolvik_shin_digit(%1) (peek(tolvik_shin_table, tolvik_shin_at + (%1)) - 48)
#define tolvik_shin_months tolvik_shin_leap = tolvik_shin_digit(4) : tolvik_shin_first = tolvik_shin_digit(5)
#define tolvik_shin_read(%1) \
	tolvik_shin_at = ((%1) - tolvik_shin_first_year) * 9 : \
	tolvik_base32 tolvik_shin_day, tolvik_shin_table, tolvik_shin_at, 4 : \
	tolvik_shin_months : \
	tolvik_base32 tolvik_shin_longs, tolvik_shin_table, tolvik_shin_at + 6, 3
;	tolvik_mjd(年, 月, 日): その日の通算日 (修正ユリウス日。1858年11月17日が 0)。
#define ctype tolvik_mjd(%1, %2, %3) (tolvik_day_number(%1, %2, %3) + 40587)
;	tolvik_civil 日: 紀元 0 年 3 月 1 日から数えた 日 (0 以上) の新暦の日付を tolvik_civil_year、
;	tolvik_civil_month、tolvik_civil_day に (Howard Hinnant の civil_from_days: 400 年の中の日
;	tolvik_civil_era_day と年 tolvik_civil_era_year、3 月から数えた年の日 tolvik_civil_year_day と月
;	tolvik_civil_march_month)。tolvik_next_day: その日付を 1 日進める。getshinreki と gethizuke が、
;	1 日の日付から月の日を進めて読み替える。
#define tolvik_civil_era(%1) \
	tolvik_civil_days = %1 : \
	tolvik_civil_era_day = tolvik_civil_days \ 146097 : \
	tolvik_civil_era_year = (tolvik_civil_era_day - tolvik_civil_era_day / 1460 + tolvik_civil_era_day / 36524 - tolvik_civil_era_day / 146096) / 365
#define tolvik_civil_in_year \
	tolvik_civil_year_day = tolvik_civil_era_day - (365 * tolvik_civil_era_year + tolvik_civil_era_year / 4 - tolvik_civil_era_year / 100) : \
	tolvik_civil_march_month = (5 * tolvik_civil_year_day + 2) / 153
#define tolvik_civil_date \
	tolvik_civil_day = tolvik_civil_year_day - (153 * tolvik_civil_march_month + 2) / 5 + 1 : \
	tolvik_civil_month = tolvik_civil_march_month + 3 - 12 * (tolvik_civil_march_month >= 10)
#define tolvik_civil(%1) \
	tolvik_civil_era %1 : \
	tolvik_civil_in_year : \
	tolvik_civil_date : \
	tolvik_civil_year = tolvik_civil_era_year + tolvik_civil_days / 146097 * 400 + (tolvik_civil_month <= 2)
#define tolvik_next_month \
	tolvik_civil_day = 1 : \
	tolvik_civil_month++ : \
	if tolvik_civil_month > 12 { tolvik_civil_month = 1 : tolvik_civil_year++ }
#define tolvik_next_day \
	tolvik_civil_day++ : \
	if tolvik_civil_day > tolvik_month_length(tolvik_civil_year, tolvik_civil_month) { tolvik_next_month }
;	tolvik_shared_lookup 配列, 最後の年, 呼び出し: ほかのモジュールが読み替えた値 (配列は
;	tolvik_decoded@tolvik_senjitsu など、最後の年はそのモジュールの tolvik_last_answered) から、新暦の
;	日付 (tolvik_year, tolvik_month, tolvik_day) の値を tolvik_value に入れる (答えない日付なら -1)。
;	まだ用意していないか、その月をまだ読み替えていなければ、そのモジュールの関数を呼ぶ 呼び出し
;	(カンマがあるので、引数のないマクロにして渡す) で読み替えさせる。答えない日付でも、まだ用意して
;	いなければ呼ぶ (そのモジュールが stat の変数を用意するので、最初の呼び出しの stat も -1 になる)。
;	tolvik_shared_value 配列, 最後の年, 呼び出し: 答える日付のその値。
#define tolvik_shared_value(%1, %2, %3) \
	if %2 = 0 { %3 } : \
	tolvik_value = %1(tolvik_day_index) : \
	if tolvik_value = 0 { %3 : tolvik_value = %1(tolvik_day_index) }
#define tolvik_shared_outside \
	tolvik_days_outside(tolvik_year, tolvik_month, tolvik_day, tolvik_days_first_year, tolvik_days_last_year)
#define tolvik_shared_lookup(%1, %2, %3) \
	if tolvik_shared_outside { if %2 = 0 { %3 } : tolvik_value = -1 } else { tolvik_shared_value %1, %2, %3 }
;	tolvik_step(文字列, 位置): 月の満ち欠けの表の、2 バイト (77 進) の間隔 - 9400 の間隔。
#define ctype tolvik_step(%1, %2) (9400 + tolvik_table_value(%1, %2) * 77 + tolvik_table_value(%1, (%2) + 1))
;	tolvik_hol_walk 年の休日, 休日ごとに: 休日の表の 1 年 (tolvik_hol_years の要素) の休日を順にたどり、
;	休日ごとに 休日ごとに (引数のないマクロ) を置く。そこで tolvik_hol_place はその日の位置
;	(月 * 32 + 日 - 32)、tolvik_hol_byte は名前の番号のバイト (48 + 番号。92 は飛ばす)。"~" は 76 先へ
;	進むだけ。shukujitsu と営業日の数が使う。tolvik_hol_step 休日ごとに: 表の次の 1 つか 2 バイト。
#define tolvik_hol_next(%1) \
	tolvik_hol_place += tolvik_hol_byte - 48 - (tolvik_hol_byte > 92) : \
	tolvik_hol_byte = peek(tolvik_hol_text, tolvik_hol_at + 1) : \
	%1 : \
	tolvik_hol_at += 2
#define tolvik_hol_step(%1) \
	tolvik_hol_byte = peek(tolvik_hol_text, tolvik_hol_at) : \
	if tolvik_hol_byte = 126 { tolvik_hol_place += 76 : tolvik_hol_at++ } else { tolvik_hol_next %1 }
#define tolvik_hol_walk(%1, %2) \
	tolvik_hol_text = %1 : \
	tolvik_hol_length = strlen(tolvik_hol_text) : \
	tolvik_hol_place = 0 : \
	tolvik_hol_at = 0 : \
	repeat : \
	if tolvik_hol_at >= tolvik_hol_length { break } : \
	tolvik_hol_step %2 : \
	loop
;	tolvik_day_in_year(月, 日, 2 月の日数): 1 月 1 日を 0 とした年の日 (うるう年でない年の 2月29日は
;	3月1日の日)。
#define ctype tolvik_day_in_year(%1, %2, %3) (275 * (%1) / 9 - (30 - (%3)) * (((%1) + 9) / 12) + (%2) - 31)
