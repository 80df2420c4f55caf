;
;	tolvik.hs: tolvik.dll と libtolvik.so (六曜プラグイン) のヘルプ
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
HSP 3.x では tolvik.as をインクルードすること。64 ビット版のランタイム (hsp3_64) では tolvik64.dll を置くこと。Linux と Raspberry Pi のランタイムでは、linux フォルダのもの (UTF-8) を使い、マシンに合った libtolvik.so をカレントフォルダ (hsp3cl を実行するフォルダ) に置くこと (インクルードの前に #define global tolvik_so "場所" と書けば、その場所のものを使う)。今日など 2021年以降の日付には広範囲版 (1873-2100 フォルダのもの) を使うこと (HSP 2.x については readme.txt を参照)。HSP3Dish (hsp3dish.as を先にインクルードしたスクリプト) では、tolvik.as はプラグインを使わずスクリプトだけで広範囲版と同じ答えを返す (コンパイルするときに tolvikdata.as も横に置くこと。ほかのランタイムでもインクルードの前に #define global tolvik_script と書けばこの形になる)。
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
DLL (tolvik.dll、64 ビット版のランタイムでは tolvik64.dll) がスクリプト (または exe) の横にないと、最初に getroku を呼んだところで HSP のエラー 38 (外部DLLの呼び出しに失敗しました) になります。Linux では libtolvik.so がカレントフォルダ (スクリプトの横ではなく、hsp3cl を実行したフォルダ) にないと、また別のマシン用の libtolvik.so だと、同じくエラー 38 になります (readme.txt を参照)。
^
HSP3Dish では (hsp3dish.as のあとで tolvik.as をインクルードすると) プラグインを使わず、スクリプトだけで答えます。答えは広範囲版と同じ (1873～2100年、埋め草も) で、表は tolvikdata.as にあるので tolvik.as と一緒に置きます。ほかのランタイムでも、インクルードの前に #define global tolvik_script と書けばこの形になります (DLL を置かない exe など)。表 (tolvikdata.as) はコンパイルするときだけ要り、実行するときには要りません。表は最初の呼び出しで作るので、tolvik.as はスクリプトのどこでインクルードしてもかまいません。どちらの形になったかは、インクルードの後で tolvik_script が定義されているかで分かります。hsp3dish.as は tolvik.as より前にインクルードします (逆にすると、プラグインを読み込めない HSP3Dish では、最初の呼び出しで直し方を告げるダイアログを出して終わります)。1 回の呼び出しは、プラグインを使う形の 1.25 倍以内の時間です。ブラウザ版では、スクリプトのいちばん外側のループの呼び出しはフレームに分けられ、#deffunc の中のループは 1 フレームで実行されます。
^
tolvik.as の名前はみな tolvik で始まるので、スクリプトは getroku、rokuyo と tolvik で始まる名前のほかは、どんな名前でも自分の命令・変数などに使えます。
%sample
#include "tolvik.as"
	s = ""
	getroku s, 2000, 1, 1
	mes "2000年1月1日は" + s + "です。"	; 大安

	getroku s, gettime(0), gettime(1), gettime(3)
	if stat = 0 {
		mes "今日は" + s + "です。"
	} else {
		mes "今日は範囲外です (広範囲版を使ってください)。"	; 標準版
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
		mes "今日は範囲外です (広範囲版を使ってください)。"	; 標準版
	}
	stop
%href
getroku
gettime
