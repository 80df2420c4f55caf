;
;	tolvik.hs: tolvik.dll (六曜プラグイン) のヘルプ
;	HSP のヘルプマネージャが読む形式。scripts/package が Shift_JIS と
;	CRLF に直し、@VERSION@ と @DATE@ を src/version.h の値にする。
;
%dll
tolvik
%ver
@VERSION@
%date
@DATE@
%author
tolvik の開発者
%url

%note
tolvik.as をインクルードすること。
%type
拡張命令
%port
Win

%index
getroku
日付の六曜を求める
%group
日付・暦
%prm
p1, p2, p3, p4
p1 : 六曜の名前を受け取る文字列型変数
p2 : 年 (西暦)
p3 : 月 (1～12)
p4 : 日 (1～31)
%inst
p2 年 p3 月 p4 日の六曜 (先勝・友引・先負・仏滅・大安・赤口) を、p1 の変数に文字列として書き込みます。p1 には 5 バイト以上の領域が要ります (sdim p1, 64 で十分です)。
^
答えられる日付は、標準版 tolvik.dll が 1994年1月1日～2020年12月31日、広範囲版 wide\tolvik.dll が 1873年1月1日～2100年12月31日です。どちらも名前は tolvik.dll なので、要るほうをスクリプトの横に置きます。広範囲版は 1994～2020年には標準版と同じ答えを返します。
^
実行後の stat の値:
^p
   0 : 六曜を p1 に書き込んだ
  -1 : 範囲外の日付 (年・月・日のどれかが範囲の外)。p1 は元のまま
^p
その月にない 29～31 日 (2月30日など) にも、表の埋め草から六曜が返ります。日付の正しさが大切なら、呼ぶ前に確かめてください。
^
HSP 3.x では必ず tolvik.as をインクルードしてください。文字列型でない変数は、呼ぶ前に文字列型 (64 バイト) にします。tolvik.as を通さずに変数を直接 tolvik.dll に渡すと、その呼び出しでホストがアクセス違反で止まります。
^
HSP 2.x では #uselib "tolvik.dll" と #func getroku getroku $3 で宣言します。この宣言では stat の符号が変わり、範囲外で 1 になります。
%sample
#include "tolvik.as"
	sdim s, 64
	getroku s, 2000, 1, 1
	mes "2000年1月1日は" + s + "です。"	; 大安

	getroku s, 2021, 1, 1
	if stat = -1 : mes "2021年は標準版の範囲外です。"
	stop
%href
sdim
gettime
