https://tablora.example/games/pyramid-pals	{base}/img/poster_pyramid.jpg
https://tablora.example/games/spider-garden	{base}/img/poster_spider.jpg
https://tablora.example/games/freecell-harbor	{base}/img/poster_freecell.jpg
https://tablora.example/games/yukon-nights	{base}/img/poster_yukon.jpg
https://tablora.example/games/tri-peaks-tales	{base}/img/poster_tripeaks.jpg
