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
;	tolvik_hol_base(年, 月): 休日を読み替えた配列の、その月の添字 (日 d は 添字 + d)。
#define ctype tolvik_hol_base(%1, %2) ((((%1) - tolvik_hol_first_year) * 12 + (%2)) * 32)
;	tolvik_shin_base(旧暦の年, 月, 閏月なら 1): 新暦を読み替えた配列の、その月の添字 (日 d は
;	添字 + d)。
#define ctype tolvik_shin_base(%1, %2, %3) ((((%1) - tolvik_shin_first_year) * 24 + (%2) - 1 + (%3) * 12) * 32)
