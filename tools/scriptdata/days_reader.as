;	日の関数 (shukujitsu、wareki、getwareki、youbi、getshinreki) の範囲と、表を読むマクロ。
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
;	tolvik_days_decode 配列, 年, 値: その年の日をみな配列に読み替える (年を初めて引くときに
;	一度): 月にない日は -1、ほかの日は 値 (1 以上になる式。その日のキー 年 * 10000 + 月 *
;	100 + 日 が tolvik_dk にある。式にカンマがあれば、引数のないマクロにして渡す)。
#define tolvik_days_decode(%1, %2, %3) repeat 12, 1 : tolvik_db = tolvik_days_base(%2, cnt) : tolvik_dl = tolvik_month_length(%2, cnt) : tolvik_dk = (%2) * 10000 + cnt * 100 : repeat 31, 1 : if cnt > tolvik_dl { %1(tolvik_db + cnt) = -1 } else { tolvik_dk++ : %1(tolvik_db + cnt) = %3 } : loop : loop
;	tolvik_shin_base(旧暦の年, 月, 閏月なら 1): 新暦を読み替えた配列の、その月の添字 (日 d は
;	添字 + d)。
#define ctype tolvik_shin_base(%1, %2, %3) ((((%1) - tolvik_shin_first_year) * 24 + (%2) - 1 + (%3) * 12) * 32)
;	tolvik_day_number(年, 月, 日): 1970年1月1日から数えた日 (Howard Hinnant の days_from_civil。
;	年は 1 以上)。tolvik_day_cycle(年, 月, 日): その日の干支の番号 (0 甲子～59 癸亥。2024年1月1日
;	が甲子)。
#define ctype tolvik_day_number(%1, %2, %3) (((%1) - ((%2) <= 2)) / 400 * 146097 + (((%1) - ((%2) <= 2)) \ 400) * 365 + (((%1) - ((%2) <= 2)) \ 400) / 4 - (((%1) - ((%2) <= 2)) \ 400) / 100 + (153 * (((%2) + 9) \ 12) + 2) / 5 + (%3) - 1 - 719468)
#define ctype tolvik_day_cycle(%1, %2, %3) ((tolvik_day_number(%1, %2, %3) + 60000 - 19723) \ 60)
;	tolvik_names_make 配列, 16 進, 長さ, 数, 最初の要素: 16 進 (1 文字が 8 桁) の名前を、長さ
;	(名前ごとに 48 + 文字の数。92 は飛ばす) のとおりに切って、配列の 最初の要素 から作る。
#define tolvik_names_make(%1, %2, %3, %4, %5) sdim %1, 64, (%4) + (%5) : tolvik_nl = %3 : tolvik_na = 0 : repeat %4 : tolvik_nc = peek(tolvik_nl, cnt) - 48 - (peek(tolvik_nl, cnt) > 92) : tolvik_maketext %1(cnt + (%5)), %2, tolvik_na, tolvik_nc : tolvik_na += tolvik_nc : loop
;	tolvik_packed(表, バイトの位置, 何番目): 3 つずつ 1 バイトにした値 (0～3) の、その
;	バイトの何番目 (0～2) か。tolvik_table_value(文字列, 位置): 48 + 値 (92 は飛ばす) の値。
#define ctype tolvik_table_value(%1, %2) (peek(%1, %2) - 48 - (peek(%1, %2) > 92))
#define ctype tolvik_packed(%1, %2, %3) ((tolvik_table_value(%1, %2) >> ((%3) * 2)) & 3)
;	tolvik_jie_day(年, 月): その月の最初の二十四節気の日 (tolvik_jbases に tolvik_jie_bases)。
;	tolvik_season_day(年, 番号): 雑節の表の 番号 (0～11) の日 (tolvik_zbases に
;	tolvik_seasons_bases)。
#define ctype tolvik_jie_day(%1, %2) (tolvik_table_value(tolvik_jbases, (%2) - 1) + tolvik_packed(tolvik_jb, ((%1) - tolvik_days_first_year) * 4 + ((%2) - 1) / 3, ((%2) - 1) \ 3))
#define ctype tolvik_season_day(%1, %2) (tolvik_table_value(tolvik_zbases, %2) + tolvik_packed(tolvik_zb, ((%1) - tolvik_days_first_year) * 5 + (%2) / 3, (%2) \ 3))
;	tolvik_era_value: tolvik_days_decode の値にする、その日の 元号の番号 * 100 + 年 (年は
;	tolvik_y、キーは tolvik_dk)。wareki と getwareki が読み替える。
#define tolvik_era_value (tolvik_era_number(tolvik_y, tolvik_dk) * 100 + tolvik_era_year(tolvik_y, tolvik_dk))
;	tolvik_shin_read 旧暦の年: tolvik_sb のその年の 9 バイトを読む: tolvik_sn 表にある最初の月の
;	1 日 (1872年12月1日から)、tolvik_sl 閏月の数 (なければ 0)、tolvik_sf その月の順、tolvik_sm
;	30 日の月のビット。getshinreki と senjitsu が読む。
#define tolvik_shin_read(%1) tolvik_sp = ((%1) - tolvik_shin_first_year) * 9 : tolvik_sn = 0 : repeat 4 : tolvik_sn = tolvik_sn * 32 + peek(tolvik_sb, tolvik_sp + cnt) - 48 : loop : tolvik_sl = peek(tolvik_sb, tolvik_sp + 4) - 48 : tolvik_sf = peek(tolvik_sb, tolvik_sp + 5) - 48 : tolvik_sm = 0 : repeat 3 : tolvik_sm = tolvik_sm * 32 + peek(tolvik_sb, tolvik_sp + 6 + cnt) - 48 : loop
