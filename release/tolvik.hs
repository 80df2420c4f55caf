;
;	tolvik.hs: tolvik.dll と libtolvik.so (六曜プラグイン) と tolvik.as の旧暦・休日などの関数のヘルプ
;
%dll
tolvik
%ver
@VERSION@
%date
@DATE@
%author
tolvik プロジェクト
%note
HSP 3.x では tolvik.as をインクルードし、コンパイルするときは tolvikdata.as も横に置くこと。64 ビット版のランタイム (hsp3_64) では tolvik64.dll を置くこと。Linux と Raspberry Pi では linux フォルダのもの (UTF-8) を使い、マシンに合った libtolvik.so をカレントフォルダ (hsp3cl を実行するフォルダ) に置くこと (インクルードの前に #define global tolvik_so "場所" と書けば、その場所のものを使う)。2021年以降の日付には広範囲版 (1873-2100 フォルダのもの) を使うこと。HSP3Dish では、tolvik.as はプラグインを使わずスクリプトだけで答える (ほかのランタイムでも #define global tolvik_script と書けば同じ)。HSP 2.x と詳しいことは readme.txt を参照。
%type
拡張命令
%port
Win
Cli
Linux
Dish

%index
getroku
日付の六曜を求める
%group
日付・暦
%prm
p1, p2, p3, p4
p1 : 六曜の名前を受け取る変数
p2 : 年 (西暦)
p3 : 月 (1～12)
p4 : 日 (1～31)
%inst
p2 年 p3 月 p4 日の六曜 (先勝・友引・先負・仏滅・大安・赤口 のどれか) を、p1 の変数に文字列として代入します。p1 がまだ文字列型でなければ文字列型になります。文字列型の配列の要素 (s(2) など) も渡せます。
^
答えられる日付は、広範囲版 (1873-2100 フォルダの tolvik.dll) が 1873年1月1日～2100年12月31日、標準版 (1994-2020 フォルダの tolvik.dll) が 1994年1月1日～2020年12月31日です。今日など 2021年以降の日付には広範囲版が要ります (標準版ではすべて範囲外)。どちらも名前は tolvik.dll (Linux では libtolvik.so) なので、要るほうをスクリプトの横に置きます。見分けるには、Windows ではファイルのプロパティの [詳細] の「コメント」を見ます (広範囲版は「対応範囲 1873年～2100年」、標準版は空)。Linux では readelf -p .comment libtolvik.so (または strings libtolvik.so) が範囲を示します (広範囲版は「the rokuyo of 1873 to 2100」)。スクリプトからは、rokuyo(2021, 1, 1) が "" なら標準版です。広範囲版は 1994～2020年には標準版と同じ答えを返します。
^
実行後の stat の値:
^p
   0 : 六曜を p1 に代入した
  -1 : 範囲外の日付 (年・月・日のどれかが範囲の外)。p1 は元のまま
^p
その月にない 29～31 日 (2月30日など) にも、表の埋め草から六曜が返ります。日付の正しさが大切なら、呼ぶ前に確かめてください。
^
名前はランタイムの文字コードで返ります。UTF-8 版のランタイム (hsp3utf。スクリプトの最初に #include "hsp3utf.as" と書く)、64 ビット版のランタイム (hsp3_64) と Linux のランタイム (hsp3cl) では UTF-8 です。スクリプトに書いた "大安" などとそのまま比べられるのは、ふつうのランタイムの Shift_JIS のスクリプトと、UTF-8 で書いたスクリプト (Windows では #cmpopt utf8 1、Linux では hspcmp -i でコンパイルする) です。Shift_JIS のスクリプトを UTF-8 版・64 ビット版のランタイムで使うと、日本語以外の Windows では等しくなりません (readme.txt を参照)。どのランタイムでも tolvik.as は同じものを使います。32 ビットのランタイムは tolvik.dll を、64 ビット版のランタイムは tolvik64.dll を使うので、使うほうをスクリプトの横に置きます (両方置いてもかまいません)。
^
HSP 3.x では必ず tolvik.as をインクルードしてください。tolvik.as を通さずに変数を tolvik.dll の _getroku@16 に直接渡したり、HSP 2.5 互換の宣言 (#func getroku getroku $83) で呼んだりすると、その呼び出しでホストがアクセス違反で止まります。
^
DLL (tolvik.dll、64 ビット版のランタイムでは tolvik64.dll) がスクリプト (または exe) の横にないと、最初に getroku、rokuyo、rokuyocode のどれかを呼んだところで HSP のエラー 38 になります (コンソール版のランタイム hsp3cl では「内部エラーが発生しました(38)」と表示されます。旧暦の関数は DLL を使わないので答えます)。Linux では libtolvik.so がカレントフォルダ (スクリプトの横ではなく、hsp3cl を実行したフォルダ) にないと、また別のマシン用の libtolvik.so だと、同じくエラー 38 になります (readme.txt を参照)。
^
HSP3Dish では (hsp3dish.as のあとで tolvik.as をインクルードすると) プラグインを使わず、スクリプトだけで答えます。答えは広範囲版と同じ (1873～2100年、埋め草も) です。ほかのランタイムでも、インクルードの前に #define global tolvik_script と書けばこの形になります (DLL を置かない exe など)。tolvik.as が読む表と名前 (tolvikdata.as) は、どちらの形でもコンパイルするときに tolvik.as の横に要り、実行するときには要りません。表は最初の呼び出しで作るので、tolvik.as はスクリプトのどこでインクルードしてもかまいません。どちらの形になったかは、インクルードの後で tolvik_script が定義されているかで分かります。hsp3dish.as は tolvik.as より前にインクルードします (逆にすると、プラグインを読み込めない HSP3Dish では、最初の getroku・rokuyo・rokuyocode の呼び出しで直し方を告げるダイアログを出して終わります)。1 回の呼び出しは、プラグインを使う形の 1.25 倍以内の時間です。ブラウザ版では、スクリプトのいちばん外側のループの呼び出しはフレームに分けられ、#deffunc の中のループは 1 フレームで実行されます。
^
tolvik.as が使う名前は getroku、rokuyo、rokuyocode、getkyureki、kyureki、sekki、shukujitsu、wareki、getwareki、youbi、getshinreki、kanshi、senjitsu、zassetsu と、tolvik で始まるもの (先頭の _ は数えない) だけなので、スクリプトはそのほかのどんな名前でも自分の命令・変数などに使えます。
%sample
#include "tolvik.as"
	s = ""
	getroku s, 2000, 1, 1
	mes "2000年1月1日は" + s + "です。"	; 大安

	getroku s, gettime(0), gettime(1), gettime(3)
	if stat = 0 {
		mes "今日は" + s + "です。"
	} else {
		mes "今日は範囲外です (広範囲版を使ってください)。"	; (標準版で)
	}
	stop
%href
rokuyo
gettime

%type
拡張関数
%index
rokuyo
日付の六曜を返す関数
%group
日付・暦
%prm
(p1, p2, p3)
p1 : 年 (西暦)
p2 : 月 (1～12)
p3 : 日 (1～31)
%inst
p1 年 p2 月 p3 日の六曜 (先勝・友引・先負・仏滅・大安・赤口 のどれか) の名前を文字列で返す関数です。範囲外の日付 (getroku が stat = -1 を返す日付) では "" (空の文字列) を返します。
^
実行後の stat の値は getroku と同じです:
^p
   0 : 六曜の名前を返した
  -1 : 範囲外の日付 ("" を返した)
^p
式の中で使えます。答えは getroku と同じで、ランタイムの文字コード (UTF-8 版のランタイムでは UTF-8) の名前です。
^
tolvik.as をインクルードした HSP 3.x のスクリプトで使えます。
%sample
#include "tolvik.as"
	mes "2000年1月1日は" + rokuyo(2000, 1, 1) + "です。"	; 大安

	today = rokuyo(gettime(0), gettime(1), gettime(3))
	if stat = 0 {
		mes "今日は" + today + "です。"
	} else {
		mes "今日は範囲外です (広範囲版を使ってください)。"	; (標準版で)
	}
	stop
%href
getroku
gettime

%index
rokuyocode
日付の六曜の番号を返す関数
%group
日付・暦
%prm
(p1, p2, p3)
p1 : 年 (西暦)
p2 : 月 (1～12)
p3 : 日 (1～31)
%inst
p1 年 p2 月 p3 日の六曜の番号を返す関数です。番号は rokuyo が返す名前の順です:
^p
   0 : 先勝    1 : 友引    2 : 先負
   3 : 仏滅    4 : 大安    5 : 赤口
  -1 : 範囲外の日付 (rokuyo が "" を返す日付)
^p
答えられる日付と、その月にない 29～31 日の埋め草は rokuyo と同じです (範囲は使う DLL の版のもの)。文字列でなく番号を比べたいスクリプトのための関数です。
^
実行後の stat は、返した値と同じです (HSP の return が、返す数値を stat にも入れるため)。
%sample
#include "tolvik.as"
	if rokuyocode(2000, 1, 1) = 4 : mes "2000年1月1日は大安です。"
	stop
%href
rokuyo
getroku

%index
kyureki
日付の旧暦を返す関数
%group
日付・暦
%prm
(p1, p2, p3)
p1 : 年 (西暦)
p2 : 月 (1～12)
p3 : 日 (1～31)
%inst
p1 年 p2 月 p3 日の旧暦 (天保暦の決まりで今の暦計算から求めた太陰太陽暦) の月と日を、暦に書くとおりの文字列で返す関数です: "11月17日"、閏月なら "閏11月1日" (数字は半角)。名前はランタイムの文字コードで、スクリプトの "閏11月1日" とそのまま比べられます。
^
答えるのは 1873年1月1日～2100年12月31日の本当にある日付です (どちらの版の DLL でも、スクリプトだけで答える形でも)。範囲外か、ない日付 (2026年2月30日、13 月など) では "" を返します。
^
実行後の stat の値:
^p
   0 : 旧暦の日付を返した
  -1 : 範囲外か、ない日付 ("" を返した)
^p
旧暦の年は getkyureki で得られます。2033年の秋から 2034年の春は、暦の決まりだけでは月の数が決まらないところで、ふつうの暦と同じく 11 月の次を閏11月 (2033年12月22日から) にしています。
%sample
#include "tolvik.as"
	mes "2033年12月22日は旧暦の" + kyureki(2033, 12, 22) + "です。"	; 閏11月1日
	stop
%href
getkyureki
sekki
rokuyo

%index
sekki
日付の二十四節気を返す関数
%group
日付・暦
%prm
(p1, p2, p3)
p1 : 年 (西暦)
p2 : 月 (1～12)
p3 : 日 (1～31)
%inst
p1 年 p2 月 p3 日が二十四節気の日なら、その名前を返す関数です (小寒、大寒、立春、雨水、啓蟄、春分、清明、穀雨、立夏、小満、芒種、夏至、小暑、大暑、立秋、処暑、白露、秋分、寒露、霜降、立冬、小雪、大雪、冬至)。節気の日でなければ "" を返します。節気の日は、太陽の黄経が 15 度の倍数になる時刻の日本時間の日付です。どの月にも節気が 2 つあります。
^
答えるのは 1873年1月1日～2100年12月31日の本当にある日付です。
^
実行後の stat の値:
^p
   0 : 答えた (節気の日でなければ "")
  -1 : 範囲外か、ない日付 ("" を返した)
^p
節気の時刻が午前 0 時の前後 2 分以内にある日 (readme.txt に一覧) は、ほかの暦と 1 日ずれていることがあります。
%sample
#include "tolvik.as"
	mes "2026年12月22日は" + sekki(2026, 12, 22) + "です。"	; 冬至
	stop
%href
kyureki
getkyureki

%type
拡張命令
%index
getkyureki
日付の旧暦を数で求める
%group
日付・暦
%prm
p1, p2, p3, p4
p1 : 旧暦の日付を受け取る int の配列
p2 : 年 (西暦)
p3 : 月 (1～12)
p4 : 日 (1～31)
%inst
p2 年 p3 月 p4 日の旧暦の日付を、p1 の配列に数で入れます:
^p
  p1(0) : 旧暦の年 (その年の 1 月が始まる西暦の年)
  p1(1) : 月 (1～12)
  p1(2) : 日 (1～30)
  p1(3) : 閏月なら 1、でなければ 0
^p
旧暦の 11 月・12 月は、新暦の翌年の 1 月・2 月にかかることがあり、そこでは p1(0) は新暦の年より 1 小さくなります。4 要素以上の int の配列はそのままで、要素 0～3 だけを書きます。そのほかの変数 (int でないもの、4 要素より短い配列、1 次元目が 4 より短い 2 次元の配列) は dim p1, 4 にしてから入れます。配列の要素 (k(3) など) を渡しても、変数全体の要素 0～3 に入ります。答えるのは 1873年1月1日～2100年12月31日の本当にある日付です。
^
実行後の stat の値:
^p
   0 : 旧暦の日付を p1 に入れた
  -1 : 範囲外か、ない日付。p1 は元のまま
^p
%sample
#include "tolvik.as"
	dim k, 4
	getkyureki k, 2034, 1, 5
	mes "旧暦 " + k(0) + "年" + k(1) + "月" + k(2) + "日 閏月: " + k(3)	; 2033年11月15日 閏月: 1
	stop
%href
kyureki
sekki

%type
拡張関数
%index
shukujitsu
日付の休日の名前を返す関数
%group
日付・暦
%prm
(p1, p2, p3)
p1 : 年 (西暦)
p2 : 月 (1～12)
p3 : 日 (1～31)
%inst
p1 年 p2 月 p3 日が休日なら、その名前を返す関数です: 国民の祝日 (元日、成人の日、建国記念の日、天皇誕生日、春分の日、昭和の日、憲法記念日、みどりの日、こどもの日、海の日、山の日、敬老の日、秋分の日、スポーツの日 (2019年までは体育の日)、文化の日、勤労感謝の日と、2019年の天皇の即位の日・即位礼正殿の儀)、振替休日、国民の休日、その年だけの休日 (1959年4月10日、1989年2月24日、1990年11月12日、1993年6月9日)。休日でなければ "" を返します。
^
休日は「国民の祝日に関する法律」(1948年7月20日から) と、その改正のとおりです (2000年からのハッピーマンデー、2007年からの振替休日と国民の休日の決まり、2020年・2021年の移動など。readme.txt を参照)。春分の日と秋分の日は、二十四節気の表 (天体暦から計算したもの) の春分と秋分の日です。官報で発表されているのは 2027年までで、それより後は計算による予想です。
^
実行後の stat の値:
^p
   0 : 答えた (休日でなければ "")
  -1 : 1948年7月20日より前、2100年12月31日より後、ない日付 (2月30日、13 月など)。"" を返した
^p
名前はランタイムの文字コードで、スクリプトの "元日" などとそのまま比べられます。
%sample
#include "tolvik.as"
	mes "2026年1月1日は" + shukujitsu(2026, 1, 1) + "です。"	; 元日
	mes "2026年9月22日は" + shukujitsu(2026, 9, 22) + "です。"	; 国民の休日
	stop
%href
wareki
youbi

%index
wareki
日付の元号の年を返す関数
%group
日付・暦
%prm
(p1, p2, p3)
p1 : 年 (西暦)
p2 : 月 (1～12)
p3 : 日 (1～31)
%inst
p1 年 p2 月 p3 日の元号と年を、暦に書くとおりの文字列で返す関数です: "令和8年"、元号の最初の年は "令和元年" (数字は半角)。元号は 明治 (1873年1月1日、明治6年から)、大正 (1912年7月30日から)、昭和 (1926年12月25日から)、平成 (1989年1月8日から)、令和 (2019年5月1日から) です。
^
答えるのは 1873年1月1日～2100年12月31日の本当にある日付です。
^
実行後の stat の値:
^p
   0 : 元号の年を返した
  -1 : 範囲外か、ない日付 ("" を返した)
^p
%sample
#include "tolvik.as"
	mes wareki(2019, 5, 1)	; 令和元年
	mes wareki(1989, 1, 7)	; 昭和64年
	stop
%href
getwareki
shukujitsu

%type
拡張命令
%index
getwareki
日付の元号の年を数で求める
%group
日付・暦
%prm
p1, p2, p3, p4
p1 : 元号と年を受け取る int の配列
p2 : 年 (西暦)
p3 : 月 (1～12)
p4 : 日 (1～31)
%inst
p2 年 p3 月 p4 日の元号と年を、p1 の配列に数で入れます:
^p
  p1(0) : 元号 (1 明治、2 大正、3 昭和、4 平成、5 令和)
  p1(1) : その元号の年 (元年は 1)
^p
2 要素以上の int の配列はそのままで、要素 0 と 1 だけを書きます。そのほかの変数は dim p1, 2 にしてから入れます。答えるのは 1873年1月1日～2100年12月31日の本当にある日付です。
^
実行後の stat の値:
^p
   0 : 元号と年を p1 に入れた
  -1 : 範囲外か、ない日付。p1 は元のまま
^p
%sample
#include "tolvik.as"
	dim w, 2
	getwareki w, 2026, 12, 25
	mes "元号 " + w(0) + "、" + w(1) + "年"	; 元号 5、8年
	stop
%href
wareki

%type
拡張関数
%index
youbi
日付の曜日を返す関数
%group
日付・暦
%prm
(p1, p2, p3)
p1 : 年 (西暦)
p2 : 月 (1～12)
p3 : 日 (1～31)
%inst
p1 年 p2 月 p3 日の曜日を数で返す関数です: 0 日曜、1 月曜、2 火曜、3 水曜、4 木曜、5 金曜、6 土曜。1873年1月1日～2100年12月31日の本当にある日付のほかは -1 を返します。stat も返す値と同じになります。
%sample
#include "tolvik.as"
	weekdays = "日", "月", "火", "水", "木", "金", "土"
	mes "2026年12月25日は" + weekdays(youbi(2026, 12, 25)) + "曜日です。"	; 金
	stop
%href
wareki
shukujitsu

%type
拡張命令
%index
getshinreki
旧暦の日付を新暦に直す
%group
日付・暦
%prm
p1, p2, p3, p4, p5
p1 : 新暦の日付を受け取る int の配列
p2 : 旧暦の年 (getkyureki の p1(0) と同じ数え方)
p3 : 旧暦の月 (1～12)
p4 : 旧暦の日 (1～30)
p5 : 閏月なら 1、でなければ 0
%inst
旧暦 p2 年 p3 月 p4 日 (p5 が 1 なら閏月) の新暦の日付を、p1 の配列に数で入れます: p1(0) 年、p1(1) 月、p1(2) 日。旧暦の年は、その年の 1 月が始まる西暦の年で数えます (getkyureki と同じ)。旧正月や十五夜 (旧暦 8 月 15 日) の日付を求めるのに使えます。
^
3 要素以上の int の配列はそのままで、要素 0～2 だけを書きます。そのほかの変数は dim p1, 3 にしてから入れます。
^
実行後の stat の値:
^p
   0 : 新暦の日付を p1 に入れた
  -1 : ない旧暦の日付 (閏月のない月の閏月、29 日までの月の 30 日など)、新暦の 1873年1月1日～2100年12月31日の外、p5 が 0 でも 1 でもないとき。p1 は元のまま
^p
%sample
#include "tolvik.as"
	dim d, 3
	getshinreki d, 2026, 8, 15, 0
	mes "2026年の十五夜は " + d(1) + "月" + d(2) + "日です。"	; 9月25日
	stop
%href
getkyureki
kyureki

%type
拡張関数
%index
kanshi
日付の干支を返す関数
%group
日付・暦
%prm
(p1, p2, p3)
p1 : 年 (西暦)
p2 : 月 (1～12)
p3 : 日 (1～31)
%inst
p1 年 p2 月 p3 日の干支 (日の干支。十干と十二支の組み合わせ 60 の 1 つ: "甲子"～"癸亥") を返す関数です。2024年1月1日を甲子として、日ごとに 1 つずつ進みます。
^
答えるのは 1873年1月1日～2100年12月31日の本当にある日付です。
^
実行後の stat の値:
^p
   0 : 干支を返した
  -1 : 範囲外か、ない日付 ("" を返した)
^p
%sample
#include "tolvik.as"
	mes kanshi(2024, 1, 1)	; 甲子
	stop
%href
senjitsu
zassetsu

%index
senjitsu
日付の選日を返す関数
%group
日付・暦
%prm
(p1, p2, p3)
p1 : 年 (西暦)
p2 : 月 (1～12)
p3 : 日 (1～31)
%inst
p1 年 p2 月 p3 日の選日 (暦注) を、次の順に半角の空白 1 つでつないで返す関数です: 天赦日、一粒万倍日、甲子の日、己巳の日、巳の日、寅の日、不成就日、三隣亡。どれでもない日は "" です。決め方は readme.txt にあります (節月は二十四節気の節で区切った月、不成就日は旧暦の月と日で)。
^
名前が入っているかは、答えを変数に入れてから instr で調べます (instr は変数を読むため): s = senjitsu(y, m, d) : if instr(s, 0, "一粒万倍日") >= 0 : ...
^
答えるのは 1873年1月1日～2100年12月31日の本当にある日付です。暦注は言い伝えによる決まりで、暦によって違うことがあります。
^
実行後の stat の値:
^p
   0 : 答えた (選日がなければ "")
  -1 : 範囲外か、ない日付 ("" を返した)
^p
%sample
#include "tolvik.as"
	mes senjitsu(2024, 1, 1)	; 天赦日 一粒万倍日 甲子の日
	s = senjitsu(2026, 3, 17)
	if instr(s, 0, "一粒万倍日") >= 0 : mes "2026年3月17日は一粒万倍日です。"
	stop
%href
kanshi
zassetsu

%index
zassetsu
日付の雑節を返す関数
%group
日付・暦
%prm
(p1, p2, p3)
p1 : 年 (西暦)
p2 : 月 (1～12)
p3 : 日 (1～31)
%inst
p1 年 p2 月 p3 日の雑節を、次の順に半角の空白 1 つでつないで返す関数です: 節分、彼岸入り、彼岸明け、社日、八十八夜、二百十日、二百二十日、入梅、半夏生、土用入り、土用明け、土用の丑の日。どれでもない日は "" です。土用入り・土用明け・土用の丑の日は四季の土用のどれにも付きます (夏の土用の丑の日がふつう言われるものです)。決め方は readme.txt にあります。
^
答えるのは 1873年1月1日～2100年12月31日の本当にある日付です。
^
実行後の stat の値:
^p
   0 : 答えた (雑節がなければ "")
  -1 : 範囲外か、ない日付 ("" を返した)
^p
%sample
#include "tolvik.as"
	mes zassetsu(2026, 2, 3)	; 節分 土用明け
	mes zassetsu(2026, 7, 26)	; 土用の丑の日
	stop
%href
kanshi
senjitsu
sekki

%index
senjitsucode
日付の選日をビットで返す関数
%group
日付・暦
%prm
(p1, p2, p3)
p1 : 年 (西暦)
p2 : 月 (1～12)
p3 : 日 (1～31)
%inst
p1 年 p2 月 p3 日の選日 (senjitsu が返すもの) を、ビットを足した数で返す関数です: 1 天赦日、2 一粒万倍日、4 甲子の日、8 己巳の日、16 巳の日、32 寅の日、64 不成就日、128 三隣亡。どれでもない日は 0 です。名前の文字列を instr で探すのと違い、巳の日と己巳の日を取り違えず、スクリプトの文字コードにも左右されません (senjitsucode(y, m, d) & 2 なら一粒万倍日)。
^
1873年1月1日～2100年12月31日の本当にある日付のほかは -1 を返します。stat も返す値と同じになります。
%sample
#include "tolvik.as"
	mes senjitsucode(2024, 1, 1)	; 7
	if senjitsucode(2024, 1, 1) & 1 : mes "天赦日です。"
	stop
%href
senjitsu
zassetsucode

%index
zassetsucode
日付の雑節をビットで返す関数
%group
日付・暦
%prm
(p1, p2, p3)
p1 : 年 (西暦)
p2 : 月 (1～12)
p3 : 日 (1～31)
%inst
p1 年 p2 月 p3 日の雑節 (zassetsu が返すもの) を、ビットを足した数で返す関数です: 1 節分、2 彼岸入り、4 彼岸明け、8 社日、16 八十八夜、32 入梅、64 半夏生、128 土用入り、256 土用明け、512 土用の丑の日、1024 二百十日、2048 二百二十日。どれでもない日は 0 です (ビットの順は zassetsu の名前の順と少し違います)。
^
1873年1月1日～2100年12月31日の本当にある日付のほかは -1 を返します。stat も返す値と同じになります。
%sample
#include "tolvik.as"
	mes zassetsucode(2026, 2, 3)	; 257
	if zassetsucode(2026, 7, 26) & 512 : mes "土用の丑の日です。"
	stop
%href
zassetsu
senjitsucode

%index
tsuusan
日付の通算日を返す関数
%group
日付・暦
%prm
(p1, p2, p3)
p1 : 年 (西暦)
p2 : 月 (1～12)
p3 : 日 (1～31)
%inst
p1 年 p2 月 p3 日の通算日 (修正ユリウス日: 1858年11月17日を 0 として数えた日) を返す関数です。1873年1月1日は 5159、2027年1月1日は 61406、2100年12月31日は 88433 です。2 つの日付の通算日の差が、その間の日数になります。n 日後の日付は gethizuke で求められます。
^
1873年1月1日～2100年12月31日の本当にある日付のほかは -1 を返します。stat も返す値と同じになります。
%sample
#include "tolvik.as"
	mes tsuusan(2027, 1, 1)	; 61406
	mes "元日から大晦日まで " + (tsuusan(2026, 12, 31) - tsuusan(2026, 1, 1)) + " 日"	; 元日から大晦日まで 364 日
	stop
%href
gethizuke
nissu

%index
nissu
月の日数を返す関数
%group
日付・暦
%prm
(p1, p2)
p1 : 年 (西暦)
p2 : 月 (1～12)
%inst
p1 年 p2 月の日数 (28～31) を返す関数です。閏年の 2 月は 29 です。年が 1873～2100 の外か、月が 1～12 の外なら -1 を返します。stat も返す値と同じになります。
%sample
#include "tolvik.as"
	mes nissu(2024, 2)	; 29
	mes nissu(2100, 2)	; 28
	stop
%href
tsuusan

%index
eigyoubi
営業日かを返す関数
%group
日付・暦
%prm
(p1, p2, p3)
p1 : 年 (西暦)
p2 : 月 (1～12)
p3 : 日 (1～31)
%inst
p1 年 p2 月 p3 日が営業日なら 1、休みの日なら 0 を返す関数です。休みの日は eigyoubi_settei、eigyoubi_yasumi、eigyoubi_shukkin で決めた決まりのとおりで、決める前は土曜・日曜と休日 (shukujitsu の日) が休みです。休日は 1948年7月20日 (祝日の法律の日) からで、それより前は曜日と毎年の休みだけです。
^
1873年1月1日～2100年12月31日の本当にある日付のほかは -1 を返します。stat も返す値と同じになります。
%sample
#include "tolvik.as"
	mes eigyoubi(2026, 9, 21)	; 0
	mes eigyoubi(2026, 9, 24)	; 1
	stop
%href
renkyuu
geteigyoubi
eigyoubisuu
eigyoubi_settei

%index
renkyuu
連休の日数を返す関数
%group
日付・暦
%prm
(p1, p2, p3)
p1 : 年 (西暦)
p2 : 月 (1～12)
p3 : 日 (1～31)
%inst
p1 年 p2 月 p3 日を含む、続いた休みの日の数を返す関数です (3 連休の土曜なら 3)。営業日なら 0 です。休みの日は eigyoubi と同じ決まりで、1873年1月1日か 2100年12月31日まで休みが続けば、そこまでを数えます。
^
1873年1月1日～2100年12月31日の本当にある日付のほかは -1 を返します。stat も返す値と同じになります。
%sample
#include "tolvik.as"
	mes renkyuu(2019, 5, 1)	; 10
	mes renkyuu(2026, 9, 21)	; 5
	stop
%href
eigyoubi

%index
eigyoubisuu
2 つの日付の間の営業日の数を返す関数
%group
日付・暦
%prm
(p1, p2, p3, p4, p5, p6)
p1, p2, p3 : 1 つ目の日付の年、月、日
p4, p5, p6 : 2 つ目の日付の年、月、日
%inst
p1 年 p2 月 p3 日から p4 年 p5 月 p6 日までの営業日の数を返す関数です。両方の日も数えます (表計算の NETWORKDAYS と同じ)。2 つ目の日付が前なら、2 つ目から 1 つ目までの数を負にして返します。休みの日は eigyoubi と同じ決まりです。
^
どちらかが 1873年1月1日～2100年12月31日の本当にある日付でなければ -1 を返します。stat も返す値と同じになります。数えて -1 になることもある (2 つ目の日付が前で、間の営業日が 1 日) ので、日付が確かでないときは tsuusan で先に確かめます。
%sample
#include "tolvik.as"
	mes eigyoubisuu(2026, 12, 1, 2027, 1, 31)	; 42
	mes "今月の残りの営業日: " + eigyoubisuu(2026, 12, 25, 2026, 12, 31)	; 今月の残りの営業日: 5
	stop
%href
eigyoubi
geteigyoubi

%type
拡張命令
%index
gethizuke
通算日の日付を求める
%group
日付・暦
%prm
p1, p2
p1 : 日付を受け取る int の配列
p2 : 通算日 (5159～88433)
%inst
通算日 p2 (tsuusan が返すもの) の日付を、p1 の配列に数で入れます: p1(0) 年、p1(1) 月、p1(2) 日。gethizuke d, tsuusan(y, m, d) + 30 で 30 日後の日付になります。
^
3 要素以上の int の配列はそのままで、要素 0～2 だけを書きます。そのほかの変数は dim p1, 3 にしてから入れます。
^
実行後の stat の値:
^p
   0 : 日付を p1 に入れた
  -1 : 通算日が 5159 (1873年1月1日)～88433 (2100年12月31日) の外。p1 は元のまま
^p
%sample
#include "tolvik.as"
	dim d, 3
	gethizuke d, tsuusan(2026, 12, 25) + 30
	mes "" + d(0) + "年" + d(1) + "月" + d(2) + "日"	; 2027年1月24日
	stop
%href
tsuusan

%index
geteigyoubi
n 営業日後の日付を求める
%group
日付・暦
%prm
p1, p2, p3, p4, p5
p1 : 日付を受け取る int の配列
p2, p3, p4 : 年、月、日
p5 : 何営業日後か (負なら何営業日前か)
%inst
p2 年 p3 月 p4 日から p5 番目の営業日 (p5 が負なら前へ -p5 番目) の日付を、p1 の配列に数で入れます: p1(0) 年、p1(1) 月、p1(2) 日。その日は数えません (p5 が 1 なら次の営業日)。p5 が 0 ならその日のままです (表計算の WORKDAY と同じ)。休みの日は eigyoubi と同じ決まりです。配列は gethizuke と同じです。
^
実行後の stat の値:
^p
   0 : 日付を p1 に入れた
  -1 : ない日付か、1873年1月1日～2100年12月31日の外、答えがその外になるとき。p1 は元のまま
^p
%sample
#include "tolvik.as"
	dim d, 3
	geteigyoubi d, 2026, 12, 28, 20
	mes "" + d(0) + "年" + d(1) + "月" + d(2) + "日"	; 2027年1月27日
	stop
%href
eigyoubi
eigyoubisuu

%index
eigyoubi_settei
営業日の決まりを決める
%group
日付・暦
%prm
p1, p2, p3, p4
p1 : 休む曜日のビット (0～127。ビット w が曜日 w: 1 日曜、2 月曜、4 火曜、8 水曜、16 木曜、32 金曜、64 土曜)
p2 : 1 なら休日 (shukujitsu の日) を休む、0 なら休まない
p3 : 毎年の休みの始め (月 * 100 + 日。0 ならなし)
p4 : 毎年の休みの終わり (月 * 100 + 日。0 ならなし)
%inst
eigyoubi、renkyuu、geteigyoubi、eigyoubisuu の営業日の決まりを決め、前に eigyoubi_yasumi と eigyoubi_shukkin で決めた日を忘れます。p1 の 65 は日曜と土曜、1 は日曜だけです。p3 が p4 より後なら年をまたぎます (1229, 103 で 12月29日～1月3日。1231, 1231 なら 12月31日だけ)。
^
決める前は eigyoubi_settei 65, 1, 0, 0 (土曜・日曜と休日が休み) と同じです。
^
実行後の stat の値:
^p
   0 : 決めた
  -1 : p1 が 0～127 の外、p2 が 0 か 1 でない、p3 か p4 が日付 (月が 1～12、日がうるう年のその月の日数まで) でない、片方だけが 0 (決まりは前のまま)
^p
%sample
#include "tolvik.as"
	eigyoubi_settei 1, 1, 1229, 103	; 日曜・休日・年末年始が休み
	mes renkyuu(2026, 12, 31)	; 6
	eigyoubi_settei 65, 1, 1332, 103	; 13月32日はない
	mes stat	; -1
	mes renkyuu(2026, 12, 31)	; 6 (決まりは前のまま)
	stop
%href
eigyoubi_yasumi
eigyoubi_shukkin
eigyoubi

%index
eigyoubi_yasumi
休業日を決める
%group
日付・暦
%prm
p1, p2, p3
p1, p2, p3 : 年、月、日
%inst
p1 年 p2 月 p3 日を休業日にします (決まりでは営業日の日も休み)。同じ日を eigyoubi_shukkin で出勤日にしていれば、出勤日が先です。eigyoubi_settei で忘れます。
^
実行後の stat の値:
^p
   0 : 休業日にした
  -1 : 1873年1月1日～2100年12月31日の本当にある日付でない (何もしない)
^p
%sample
#include "tolvik.as"
	eigyoubi_yasumi 2026, 8, 13
	mes eigyoubi(2026, 8, 13)	; 0
	stop
%href
eigyoubi_shukkin
eigyoubi_settei

%index
eigyoubi_shukkin
出勤日を決める
%group
日付・暦
%prm
p1, p2, p3
p1, p2, p3 : 年、月、日
%inst
p1 年 p2 月 p3 日を、決まりが何であっても営業日 (出勤日: 出勤の土曜、働く休日など) にします。eigyoubi_yasumi で同じ日を休業日にしても、出勤日が先です。eigyoubi_settei で忘れます。
^
実行後の stat の値:
^p
   0 : 出勤日にした
  -1 : 1873年1月1日～2100年12月31日の本当にある日付でない (何もしない)
^p
%sample
#include "tolvik.as"
	eigyoubi_shukkin 2026, 5, 4	; みどりの日に働く
	mes eigyoubi(2026, 5, 4)	; 1
	stop
%href
eigyoubi_yasumi
eigyoubi_settei

%type
拡張関数
%index
sekkijikoku
二十四節気の時刻を返す関数
%group
日付・暦
%prm
(p1, p2, p3)
p1 : 年 (西暦)
p2 : 月 (1～12)
p3 : 日 (1～31)
%inst
p1 年 p2 月 p3 日が二十四節気の日 (sekki が名前を返す日) なら、その節気に入る時刻を "05:50" の形 (日本標準時、数字は半角) で返す関数です。ほかの日は "" です。
^
時刻は分に丸めます (近いほうへ。05:49:59 は 05:50)。23:59:30 からのものは、日付が変わらないように 23:59 のままです。天体暦の計算によるもので、ほかの暦とは 1 分ほど違うことがあります (readme.txt)。
^
実行後の stat の値:
^p
   0 : 答えた (節気の日でなければ "")
  -1 : 1873年1月1日～2100年12月31日の本当にある日付でない ("" を返した)
^p
%sample
#include "tolvik.as"
	mes sekki(2026, 12, 22) + " " + sekkijikoku(2026, 12, 22)	; 冬至 05:50
	stop
%href
sekki
sakubou

%index
sakubou
月の満ち欠け (朔・弦・望) を返す関数
%group
日付・暦
%prm
(p1, p2, p3)
p1 : 年 (西暦)
p2 : 月 (1～12)
p3 : 日 (1～31)
%inst
p1 年 p2 月 p3 日が月の満ち欠けの日なら、その名前を返す関数です: "新月"、"上弦"、"満月"、"下弦"。月と太陽の黄経の差が 0 度、90 度、180 度、270 度になる時刻の日 (日本標準時) です。ほかの日は "" です。新月の日は旧暦の月の 1 日です。
^
実行後の stat の値:
^p
   0 : 答えた (満ち欠けの日でなければ "")
  -1 : 1873年1月1日～2100年12月31日の本当にある日付でない ("" を返した)
^p
%sample
#include "tolvik.as"
	mes sakubou(1968, 1, 30) + " " + sakuboujikoku(1968, 1, 30)	; 新月 01:29
	stop
%href
sakuboujikoku
getsurei

%index
sakuboujikoku
月の満ち欠けの時刻を返す関数
%group
日付・暦
%prm
(p1, p2, p3)
p1 : 年 (西暦)
p2 : 月 (1～12)
p3 : 日 (1～31)
%inst
p1 年 p2 月 p3 日の月の満ち欠け (sakubou が名前を返すもの) の時刻を "21:17" の形 (日本標準時、数字は半角) で返す関数です。ほかの日は "" です。丸め方は sekkijikoku と同じです。stat も sakubou と同じです。
%sample
#include "tolvik.as"
	mes sakubou(2026, 1, 3) + " " + sakuboujikoku(2026, 1, 3)	; 満月 19:03
	stop
%href
sakubou
getsurei

%index
getsurei
正午の月齢を返す関数
%group
日付・暦
%prm
(p1, p2, p3)
p1 : 年 (西暦)
p2 : 月 (1～12)
p3 : 日 (1～31)
%inst
p1 年 p2 月 p3 日の正午 (日本標準時) の月齢を、小数 1 桁の実数で返す関数です (0.0～29.x)。その時刻かその前の最後の新月からの日数を、小数 1 桁に丸めたものです (1:29 の新月の日は 0.4)。新月が正午より後の日は前の月の月齢 (29.x) のままで、次の日が 0.x になります。正午の前か後かは新月の時刻で決めます (2056年10月9日の新月は 12:00:02 なので 29.4)。月齢は新月の分から数えるので、丸めの境目の近くでは、ほかの表と 0.1 違うことがあります。strf("%.1f", getsurei(y, m, d)) で表示できます。
^
実行後の stat の値:
^p
   0 : 答えた
  -1 : 1873年1月1日～2100年12月31日の本当にある日付でない (-1.0 を返した)
^p
%sample
#include "tolvik.as"
	mes strf("%.1f", getsurei(1968, 1, 30))	; 0.4
	mes strf("%.1f", getsurei(2026, 12, 22))	; 13.1
	stop
%href
sakubou
sakuboujikoku

%index
hinode
日の出の時刻を返す関数
%group
日付・暦
%prm
(p1, p2, p3)
p1 : 年 (西暦)
p2 : 月 (1～12)
p3 : 日 (1～31)
%inst
p1 年 p2 月 p3 日の、場所 (basho_settei で決める。決めるまでは東京) の日の出の時刻を "06:51" の形 (日本標準時、数字は半角) で返す関数です。国立天文台の暦と同じ決め方です: 太陽の上の縁が地平線にかかる時刻で、地平線での大気の屈折は 35′08″、高さは 0 m (山や建物は考えない)。時刻は近いほうの分へ丸めます (06:50:30 は 06:51。23:59:30 からは 23:59 のまま)。
^
太陽と月の位置は、天体暦に合わせた級数から計算します。試した場所と日 (1873～2100年) では、太陽の時刻は 99.8 % 以上、月の時刻は 99.0 % 以上が天体暦の丸めた分と同じで、ほかは 1 分違います。その月を初めて尋ねたときに、その月のすべての日の時刻を計算します (ほかの関数の呼び出しより時間がかかります)。
^
実行後の stat の値:
^p
   0 : 答えた
  -1 : 1873年1月1日～2100年12月31日の本当にある日付でない ("" を返した)
^p
%sample
#include "tolvik.as"
	mes hinode(2021, 1, 6) + " " + hinoiri(2021, 1, 6)	; 06:51 16:43 (東京)
	basho_settei 43.06, 141.35		; 札幌
	mes hinode(2021, 1, 6) + " " + hinoiri(2021, 1, 6)
	stop
%href
nanchuu
hinoiri
tsukinode
tsukinoiri
basho_settei

%index
nanchuu
太陽が南中する時刻を返す関数
%group
日付・暦
%prm
(p1, p2, p3)
p1 : 年 (西暦)
p2 : 月 (1～12)
p3 : 日 (1～31)
%inst
p1 年 p2 月 p3 日に、太陽の中心が場所 (basho_settei で決める。決めるまでは東京) の子午線を通る時刻を "11:47" の形で返す関数です。丸め方と stat は hinode と同じです。
%sample
#include "tolvik.as"
	mes nanchuu(2021, 1, 6)		; 11:47 (東京)
	stop
%href
hinode
hinoiri
basho_settei

%index
hinoiri
日の入りの時刻を返す関数
%group
日付・暦
%prm
(p1, p2, p3)
p1 : 年 (西暦)
p2 : 月 (1～12)
p3 : 日 (1～31)
%inst
p1 年 p2 月 p3 日の、場所 (basho_settei で決める。決めるまでは東京) の日の入りの時刻を "16:43" の形で返す関数です。太陽の上の縁が地平線にかかる時刻です。決め方、丸め方と stat は hinode と同じです。
%sample
#include "tolvik.as"
	mes hinoiri(2021, 2, 18)		; 17:26 (東京)
	stop
%href
hinode
nanchuu
basho_settei

%index
tsukinode
月の出の時刻を返す関数
%group
日付・暦
%prm
(p1, p2, p3)
p1 : 年 (西暦)
p2 : 月 (1～12)
p3 : 日 (1～31)
%inst
p1 年 p2 月 p3 日の、場所 (basho_settei で決める。決めるまでは東京) の月の出の時刻を "09:51" の形で返す関数です。月の中心が地平線にかかる時刻で、その場所から見た月 (月の視差を含む) です。屈折、高さ、丸め方は hinode と同じです。月の出はおよそ 50 分ずつ遅れるので、ひと月に一度ほど月の出のない日があり、その日は "" です。
^
実行後の stat の値:
^p
   0 : 答えた (月の出のない日なら "")
  -1 : 1873年1月1日～2100年12月31日の本当にある日付でない ("" を返した)
^p
%sample
#include "tolvik.as"
	mes tsukinode(2021, 1, 9) + " " + tsukinoiri(2021, 1, 9)	; 02:24 13:08 (東京)
	if tsukinode(2021, 1, 6) = "" : mes "2021年1月6日は月の出がない"
	stop
%href
tsukinoiri
kimenhi
hinode
basho_settei

%index
tsukinoiri
月の入りの時刻を返す関数
%group
日付・暦
%prm
(p1, p2, p3)
p1 : 年 (西暦)
p2 : 月 (1～12)
p3 : 日 (1～31)
%inst
p1 年 p2 月 p3 日の、場所 (basho_settei で決める。決めるまでは東京) の月の入りの時刻を "23:30" の形で返す関数です。月の入りのない日は "" です。決め方と stat は tsukinode と同じです。
%sample
#include "tolvik.as"
	mes tsukinoiri(2021, 2, 18)		; 23:30 (東京)
	stop
%href
tsukinode
kimenhi
basho_settei

%index
kimenhi
正午の月の輝面比を返す関数
%group
日付・暦
%prm
(p1, p2, p3)
p1 : 年 (西暦)
p2 : 月 (1～12)
p3 : 日 (1～31)
%inst
p1 年 p2 月 p3 日の正午 (日本標準時) の月の輝面比 (月の円盤のうち、太陽に照らされて光って見える面の割合) を、0.00～1.00 の実数 (小数 2 桁に丸めたもの) で返す関数です。新月はほぼ 0、満月はほぼ 1 です。太陽と月の地球の中心から見た位置から求めるので、場所によりません。満ちていくとき (月齢が 15 ほどまで) は右側が、欠けていくときは左側が光ります。strf("%.2f", kimenhi(y, m, d)) で表示できます。
^
実行後の stat の値:
^p
   0 : 答えた
  -1 : 1873年1月1日～2100年12月31日の本当にある日付でない (-1.0 を返した)
^p
%sample
#include "tolvik.as"
	mes strf("%.2f", kimenhi(2021, 1, 6))	; 0.53
	stop
%href
getsurei
tsukinode
sakubou

%index
shiomei
潮名 (大潮、中潮など) を返す関数
%group
日付・暦
%prm
(p1, p2, p3)
p1 : 年 (西暦)
p2 : 月 (1～12)
p3 : 日 (1～31)
%inst
p1 年 p2 月 p3 日の潮名を返す関数です: "大潮"、"中潮"、"小潮"、"長潮"、"若潮"。旧暦の日から目安の決まりで決めます: 1～2 日 大潮、3～6 日 中潮、7～9 日 小潮、10 日 長潮、11 日 若潮、12～13 日 中潮、14～17 日 大潮、18～21 日 中潮、22～24 日 小潮、25 日 長潮、26 日 若潮、27～28 日 中潮、29～30 日 大潮。おおよその目安で、潮見表 (潮の高さや時刻) ではありません。
^
実行後の stat の値:
^p
   0 : 答えた
  -1 : 1873年1月1日～2100年12月31日の本当にある日付でない ("" を返した)
^p
%sample
#include "tolvik.as"
	mes shiomei(2021, 2, 12) + " " + kyureki(2021, 2, 12)	; 大潮 1月1日
	stop
%href
kyureki
getkyureki
kimenhi

%type
拡張命令

%index
basho_settei
日の出・月の出などの場所を決める
%group
日付・暦
%prm
p1, p2
p1 : 緯度 (度。北緯が正。実数か整数)
p2 : 経度 (度。東経が正。実数か整数)
%inst
hinode、nanchuu、hinoiri、tsukinode、tsukinoiri が答える場所を、北緯 p1 度、東経 p2 度に決めます。北緯 20～46 度、東経 122～154 度のどこでも決められます。決めるまでは、国立天文台の暦と同じ東京 (旧東京天文台の子午環、麻布台: 北緯 35°39′27.7″、東経 139°44′29.27″) です。35°39′27.7″ は 35 + 39 / 60.0 + 27.7 / 3600 のように度にして渡します。場所を変えると、前の場所で計算した月は計算し直します。
^
ほかの表の時刻とは、1 分かそれ以上違うことがあります: 高さ (山の上では日の出が早い)、屈折の取り方、町のどこを基準にするかで、答えは変わります。
^
実行後の stat の値:
^p
   0 : 場所を決めた
  -1 : 範囲の外か、数でない (場所はそのまま)
^p
%sample
#include "tolvik.as"
	basho_settei 26.2125, 127.6811	; 那覇
	mes hinode(2021, 1, 6) + " " + hinoiri(2021, 1, 6)
	stop
%href
hinode
tsukinode
