;	日の関数と暦注 (shukujitsu、wareki、getwareki、youbi、getshinreki、kanshi、senjitsu、zassetsu)
;	の範囲と、表を読むマクロ。
;
;	どの関数も同じ形で引く。関数の引数は tolvik_year、tolvik_month、tolvik_day (getshinreki は
;	旧暦の年・月・日と tolvik_leap) で、モジュールはそれぞれ次のものを持つ:
;	  tolvik_last    最後の年。用意するまでは 0 なので、どの日付も範囲の外に見え、そこで用意する
;	                 (呼び出しのたびに用意したかを確かめる手間がない)
;	  tolvik_x       日ごとに読み替えた値 (1 以上) の配列。0 はまだ読み替えていない月の日、-1 は
;	                 答えない日 (月にない日など)
;	  tolvik_setup   最初の呼び出しで一度、表と名前と tolvik_x を用意し、tolvik_last を決める命令
;	  tolvik_decode  月を初めて引くときに、その月の日をみな tolvik_x に読み替える命令 (引数は
;	                 年, 月。getshinreki は 年, 月, 閏月)
;	tolvik_lookup 外か, 添字, 読み替え: その日の値を tolvik_v に入れる (答えない日付なら -1)。
;	外か は答えない日付で 1 になる式、添字 はその日の tolvik_x の添字、読み替え は tolvik_decode
;	の呼び出し (カンマがあるので、引数のないマクロにして渡す)。
;	(用意したばかりなら、どの月もまだ読み替えていないので、答える日付では tolvik_v を 0 にして
;	読み替えへ進む。)
#define tolvik_lookup(%1, %2, %3) if %1 { tolvik_v = -1 : if tolvik_last = 0 { tolvik_setup : tolvik_v = 0 - (%1) } } else { tolvik_v = tolvik_x(%2) } : if tolvik_v = 0 { %3 : tolvik_v = tolvik_x(%2) }
;	tolvik_day_lookup 最初の年: 新暦の日付 (tolvik_year, tolvik_month, tolvik_day) の tolvik_lookup。
#define tolvik_day_decode tolvik_decode tolvik_year, tolvik_month
#define tolvik_day_lookup(%1) tolvik_lookup tolvik_days_outside(tolvik_year, tolvik_month, tolvik_day, %1, tolvik_last), tolvik_days_base(tolvik_year, tolvik_month) + tolvik_day, tolvik_day_decode
;	tolvik_text_answer 名前: 文字列を返す関数の答え。答えない日付 (tolvik_v が -1) なら "" で
;	stat = -1、ほかは 名前 で stat = 0 (tolvik_stat は stat そのもの。tolvik_setup が mref する)。
#define tolvik_text_answer(%1) if tolvik_v < 0 { tolvik_stat = -1 : return "" } : tolvik_stat = 0 : return %1
;	tolvik_days_outside(年, 月, 日, 最初の年, 最後の年): 答えない日付なら 1 (日が月の日数を
;	超えるかは、そのあと tolvik_month_length で確かめる)。
#define ctype tolvik_days_outside(%1, %2, %3, %4, %5) (((%1) < (%4)) | ((%1) > (%5)) | ((%2) < 1) | ((%2) > 12) | ((%3) < 1) | ((%3) > 31))
;	tolvik_month_length(年, 月): その月の日数 (月は 1～12)。2 月のほかは 30 + (月 + 月 / 8)
;	を 2 で割った余り。
#define ctype tolvik_month_length(%1, %2) (((%2) = 2) * (28 + (((%1) \ 4 = 0) & ((%1) \ 100 ! 0) | ((%1) \ 400 = 0))) + ((%2) ! 2) * (30 + ((%2) + (%2) / 8) \ 2))
;	tolvik_weekday(年, 月, 日): その日の曜日 (0 日曜～6 土曜)。1 月と 2 月は前の年の 13 月と
;	14 月として数える。
#define ctype tolvik_weekday(%1, %2, %3) (((%3) + 13 * ((%2) + 1 + ((%2) < 3) * 12) / 5 + ((%1) - ((%2) < 3)) * 5 / 4 - ((%1) - ((%2) < 3)) / 100 + ((%1) - ((%2) < 3)) / 400 + 6) \ 7)
;	tolvik_days_base(年, 月): 日ごとに読み替えた配列の、その月の添字 (日 d は 添字 + d)。
;	tolvik_days_size: その配列の要素の数。
#define ctype tolvik_days_base(%1, %2) ((((%1) - tolvik_days_first_year) * 12 + (%2)) * 32)
#define tolvik_days_size (((tolvik_days_last_year - tolvik_days_first_year + 1) * 12 + 1) * 32)
;	tolvik_month_fill 値: tolvik_decode の月 (tolvik_y 年 tolvik_m 月) の日 d をみな tolvik_x に
;	読み替える: 月にない日は -1、ほかの日は 値 (1 以上になる式。日は cnt。式にカンマがあれば、
;	引数のないマクロにして渡す)。tolvik_dated_fill 値: 同じく、値 がその日のキー 年 * 10000 +
;	月 * 100 + 日 (tolvik_dk) を読むもの。
#define tolvik_month_fill(%1) tolvik_db = tolvik_days_base(tolvik_y, tolvik_m) : tolvik_dl = tolvik_month_length(tolvik_y, tolvik_m) : repeat 31, 1 : if cnt > tolvik_dl { tolvik_x(tolvik_db + cnt) = -1 } else { tolvik_x(tolvik_db + cnt) = %1 } : loop
#define tolvik_dated_fill(%1) tolvik_db = tolvik_days_base(tolvik_y, tolvik_m) : tolvik_dl = tolvik_month_length(tolvik_y, tolvik_m) : tolvik_dk = tolvik_y * 10000 + tolvik_m * 100 : repeat 31, 1 : if cnt > tolvik_dl { tolvik_x(tolvik_db + cnt) = -1 } else { tolvik_dk++ : tolvik_x(tolvik_db + cnt) = %1 } : loop
;	tolvik_shin_base(旧暦の年, 月, 閏月なら 1): 新暦を読み替えた配列の、その月の添字 (日 d は
;	添字 + d)。
#define ctype tolvik_shin_base(%1, %2, %3) ((((%1) - tolvik_shin_first_year) * 24 + (%2) - 1 + (%3) * 12) * 32)
;	tolvik_old_lookup: 旧暦の日付 (tolvik_year, tolvik_month, tolvik_day, tolvik_leap) の
;	tolvik_lookup。tolvik_old_outside(年, 月, 日, 閏月, 最後の年): 答えない日付 (日は 1～30、閏月は
;	0 か 1) なら 1 (月にない閏月や 30 日は、読み替えた値の -1 で分かる)。
#define ctype tolvik_old_outside(%1, %2, %3, %4, %5) (((%1) < tolvik_shin_first_year) | ((%1) > (%5)) | ((%2) < 1) | ((%2) > 12) | ((%3) < 1) | ((%3) > 30) | ((%4) ! ((%4) & 1)))
#define tolvik_old_decode tolvik_decode tolvik_year, tolvik_month, tolvik_leap
#define tolvik_old_lookup tolvik_lookup tolvik_old_outside(tolvik_year, tolvik_month, tolvik_day, tolvik_leap, tolvik_last), tolvik_shin_base(tolvik_year, tolvik_month, tolvik_leap) + tolvik_day, tolvik_old_decode
;	tolvik_day_number(年, 月, 日): 1970年1月1日から数えた日 (Howard Hinnant の days_from_civil。
;	年は 1 以上)。tolvik_day_cycle(年, 月, 日): その日の干支の番号 (0 甲子～59 癸亥。2024年1月1日
;	が甲子)。
#define ctype tolvik_day_number(%1, %2, %3) (((%1) - ((%2) <= 2)) / 400 * 146097 + (((%1) - ((%2) <= 2)) \ 400) * 365 + (((%1) - ((%2) <= 2)) \ 400) / 4 - (((%1) - ((%2) <= 2)) \ 400) / 100 + (153 * (((%2) + 9) \ 12) + 2) / 5 + (%3) - 1 - 719468)
#define ctype tolvik_day_cycle(%1, %2, %3) ((tolvik_day_number(%1, %2, %3) + 60000 - 19723) \ 60)
;	tolvik_names_make 配列, 16 進, 長さ, 数, 最初の要素: 16 進 (1 文字が 8 桁) の名前を、長さ
;	(名前ごとに 48 + 文字の数。92 は飛ばす) のとおりに切って、配列の 最初の要素 から作る。
#define tolvik_names_make(%1, %2, %3, %4, %5) sdim %1, 64, (%4) + (%5) : tolvik_nl = %3 : tolvik_na = 0 : repeat %4 : tolvik_nc = peek(tolvik_nl, cnt) - 48 - (peek(tolvik_nl, cnt) > 92) : tolvik_maketext %1(cnt + (%5)), %2, tolvik_na, tolvik_nc : tolvik_na += tolvik_nc : loop
;	tolvik_joined 変数, 名前の配列, 数, ビット: ビットの立った名前 (0 番から 数 - 1 番の) を、その順に
;	半角の空白 1 つでつないで変数に入れる。senjitsu と zassetsu が、日に重なる名前をつなぐ。
#define tolvik_joined(%1, %2, %3, %4) %1 = "" : repeat %3 : if ((%4) >> cnt) & 1 { if %1 ! "" { %1 += " " } : %1 += %2(cnt) } : loop
;	tolvik_packed(表, バイトの位置, 何番目): 3 つずつ 1 バイトにした値 (0～3) の、その
;	バイトの何番目 (0～2) か。tolvik_table_value(文字列, 位置): 48 + 値 (92 は飛ばす) の値。
#define ctype tolvik_table_value(%1, %2) (peek(%1, %2) - 48 - (peek(%1, %2) > 92))
#define ctype tolvik_packed(%1, %2, %3) ((tolvik_table_value(%1, %2) >> ((%3) * 2)) & 3)
;	tolvik_jie_day(年, 月): その月の最初の二十四節気の日 (tolvik_jbases に tolvik_jie_bases)。
;	tolvik_season_day(年, 番号): 雑節の表の 番号 (0～11) の日 (tolvik_zbases に
;	tolvik_seasons_bases)。
#define ctype tolvik_jie_day(%1, %2) (tolvik_table_value(tolvik_jbases, (%2) - 1) + tolvik_packed(tolvik_jb, ((%1) - tolvik_days_first_year) * 4 + ((%2) - 1) / 3, ((%2) - 1) \ 3))
#define ctype tolvik_season_day(%1, %2) (tolvik_table_value(tolvik_zbases, %2) + tolvik_packed(tolvik_zb, ((%1) - tolvik_days_first_year) * 5 + (%2) / 3, (%2) \ 3))
;	tolvik_era_value: tolvik_dated_fill の値にする、その日の 元号の番号 * 100 + 年 (キーは
;	tolvik_dk)。wareki と getwareki が読み替える。
#define tolvik_era_value (tolvik_era_number(tolvik_y, tolvik_dk) * 100 + tolvik_era_year(tolvik_y, tolvik_dk))
;	tolvik_base32 変数, 文字列, 位置, 桁: 文字列の 位置 からの 桁 バイト (どれも 48 + 数字) を 32 進の
;	数として読み、変数に入れる。
#define tolvik_base32(%1, %2, %3, %4) %1 = 0 : repeat %4 : %1 = %1 * 32 + peek(%2, %3 + cnt) - 48 : loop
;	tolvik_shin_read 旧暦の年: tolvik_sb のその年の 9 バイトを読む: tolvik_sn 表にある最初の月の
;	1 日 (1872年12月1日から)、tolvik_sl 閏月の数 (なければ 0)、tolvik_sf その月の順、tolvik_sm
;	30 日の月のビット。getshinreki と senjitsu が読む。
#define tolvik_shin_read(%1) tolvik_sp = ((%1) - tolvik_shin_first_year) * 9 : tolvik_base32 tolvik_sn, tolvik_sb, tolvik_sp, 4 : tolvik_sl = peek(tolvik_sb, tolvik_sp + 4) - 48 : tolvik_sf = peek(tolvik_sb, tolvik_sp + 5) - 48 : tolvik_base32 tolvik_sm, tolvik_sb, tolvik_sp + 6, 3
;	tolvik_mjd(年, 月, 日): その日の通算日 (修正ユリウス日。1858年11月17日が 0)。
#define ctype tolvik_mjd(%1, %2, %3) (tolvik_day_number(%1, %2, %3) + 40587)
;	tolvik_civil 日: 紀元 0 年 3 月 1 日から数えた 日 (0 以上) の新暦の日付を tolvik_gy、tolvik_gm、
;	tolvik_gd に (Howard Hinnant の civil_from_days)。tolvik_next_day: その日付を 1 日進める。
;	getshinreki と gethizuke が、1 日の日付から月の日を進めて読み替える。
#define tolvik_civil(%1) tolvik_z = %1 : tolvik_doe = tolvik_z \ 146097 : tolvik_yoe = (tolvik_doe - tolvik_doe / 1460 + tolvik_doe / 36524 - tolvik_doe / 146096) / 365 : tolvik_doy = tolvik_doe - (365 * tolvik_yoe + tolvik_yoe / 4 - tolvik_yoe / 100) : tolvik_mp = (5 * tolvik_doy + 2) / 153 : tolvik_gd = tolvik_doy - (153 * tolvik_mp + 2) / 5 + 1 : tolvik_gm = tolvik_mp + 3 - 12 * (tolvik_mp >= 10) : tolvik_gy = tolvik_yoe + tolvik_z / 146097 * 400 + (tolvik_gm <= 2)
#define tolvik_next_day tolvik_gd++ : if tolvik_gd > tolvik_month_length(tolvik_gy, tolvik_gm) { tolvik_gd = 1 : tolvik_gm++ : if tolvik_gm > 12 { tolvik_gm = 1 : tolvik_gy++ } }
;	tolvik_shared_lookup 配列, 最後の年, 呼び出し: ほかのモジュールが読み替えた値 (配列は
;	tolvik_x@tolvik_senjitsu など、最後の年はそのモジュールの tolvik_last) から、新暦の日付
;	(tolvik_year, tolvik_month, tolvik_day) の値を tolvik_v に入れる (答えない日付なら -1)。
;	まだ用意していないか、その月をまだ読み替えていなければ、そのモジュールの関数を呼ぶ 呼び出し
;	(カンマがあるので、引数のないマクロにして渡す) で読み替えさせる。答えない日付でも、まだ用意して
;	いなければ呼ぶ (そのモジュールが stat の変数を用意するので、最初の呼び出しの stat も -1 になる)。
#define tolvik_shared_lookup(%1, %2, %3) if tolvik_days_outside(tolvik_year, tolvik_month, tolvik_day, tolvik_days_first_year, tolvik_days_last_year) { if %2 = 0 { %3 } : tolvik_v = -1 } else { if %2 = 0 { %3 } : tolvik_v = %1(tolvik_days_base(tolvik_year, tolvik_month) + tolvik_day) : if tolvik_v = 0 { %3 : tolvik_v = %1(tolvik_days_base(tolvik_year, tolvik_month) + tolvik_day) } }
;	tolvik_step(文字列, 位置): 月の満ち欠けの表の、2 バイト (77 進) の間隔 - 9400 の間隔。
#define ctype tolvik_step(%1, %2) (9400 + tolvik_table_value(%1, %2) * 77 + tolvik_table_value(%1, (%2) + 1))
;	tolvik_hol_walk 年の休日, 休日ごとに: 休日の表の 1 年 (tolvik_hy の要素) の休日を順にたどり、休日ごとに
;	休日ごとに (引数のないマクロ) を置く。そこで tolvik_hp はその日の位置 (月 * 32 + 日 - 32)、tolvik_hc は
;	名前の番号のバイト (48 + 番号。92 は飛ばす)。"~" は 76 先へ進むだけ。shukujitsu と営業日の数が使う。
#define tolvik_hol_walk(%1, %2) tolvik_he = %1 : tolvik_hn = strlen(tolvik_he) : tolvik_hp = 0 : tolvik_hi = 0 : repeat : if tolvik_hi >= tolvik_hn { break } : tolvik_hc = peek(tolvik_he, tolvik_hi) : if tolvik_hc = 126 { tolvik_hp += 76 : tolvik_hi++ } else { tolvik_hp += tolvik_hc - 48 - (tolvik_hc > 92) : tolvik_hc = peek(tolvik_he, tolvik_hi + 1) : %2 : tolvik_hi += 2 } : loop
;	tolvik_day_in_year(月, 日, 2 月の日数): 1 月 1 日を 0 とした年の日 (うるう年でない年の 2月29日は 3月1日の日)。
#define ctype tolvik_day_in_year(%1, %2, %3) (275 * (%1) / 9 - (30 - (%3)) * (((%1) + 9) / 12) + (%2) - 31)
