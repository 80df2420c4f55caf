;	tolvik.dll の例、HSP 2.x 用 (HSP 3.x ではコンパイルできない: 3.x のコンパイラは
;	型 $3 を受け付けない。HSP 3.x では tolvik.as を使う)。確かめていない例なので、
;	使う前に readme.txt の「HSP 2.x から使う」を読むこと。
;	tolvik.dll は、型 $3 の変数引数として、オフセット 0 に型、オフセット 16 に
;	変数の領域へのポインタがある記録を受け取るものとして書き込む。お使いの HSP 2.x
;	が渡す記録がこの形であることを確かめてから使う。tolvik.dll をこのスクリプトと
;	同じフォルダに置く。
#uselib "tolvik.dll"
#func getroku getroku $3

	sdim s, 64			; tolvik.dll が直接書き込むので、5 バイト以上の文字列型にしておく
	getroku s, 2000, 1, 1
	mes "2000年1月1日は" + s + "です。"		; 大安
	stop
