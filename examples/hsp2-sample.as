;	tolvik.dll の例 (HSP 2.x): tolvik.dll をこのスクリプトと同じフォルダに置く。
;	型 $3 の変数引数には、tolvik.dll が読む形式の記録が渡される。
#uselib "tolvik.dll"
#func getroku getroku $3

	sdim s, 64
	getroku s, 2000, 1, 1
	mes "2000年1月1日は" + s + "です。"		; 大安

	getroku s, 2021, 1, 1
	if stat = 1 : mes "2021年は標準版の範囲外です。"	; 古い宣言では stat は -1 の符号を変えた 1
	stop
